// Code 128 of the fewest symbol characters: the code sets A, B and C, the
// shift and FNC1 chosen together over the whole data, not one character at
// a time. GS1-128 writes its data this way; CODE128 keeps its own set
// selection (code128.h), which stored FontStrings rely on.
#pragma once

#include <string_view>

namespace barfont {

// Writes into `fontString` (256 bytes) the FontString that carries `data`
// in the fewest symbol characters: start, data symbols, check and stop as
// code128_rules.h frames them. `data` holds bytes 0 to 127 and byte 202 for
// FNC1, which every set takes and which leaves set C running. The empty text
// when it holds any other byte or needs more than kCode128MaxData data
// symbols.
const char* WriteCode128Shortest(std::string_view data, char* fontString);

}  // namespace barfont
