// Code 128 of the fewest symbol characters: the code sets A, B and C, the
// shift and FNC1 chosen together over the whole data, not one character at
// a time. GS1-128 writes its element strings this way; CODE128 keeps its own
// set selection (code128.h), which stored FontStrings rely on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/work_string.h"

namespace barfont {

// Writes into `fontString` (256 bytes) the FontString that carries `data`
// in the fewest symbol characters: start, data symbols, check and stop as
// code128_rules.h frames them. `data` holds bytes 0 to 127 and byte 202 for
// FNC1, which every set takes and which leaves set C running. The empty text
// when it holds any other byte or needs more than kCode128MaxData data
// symbols.
const char* WriteCode128Shortest(std::string_view data, char* fontString);

// The same FontString by the plan over sets A, B and C at each byte, which
// data with a byte set B does not take needs; WriteCode128Shortest plans
// other data faster, by its runs of digits. For tests that hold the two to
// each other.
const char* WriteCode128ShortestInThreeSets(std::string_view data, char* fontString);

// Data that set B takes whole (bytes 32 to 127 and FNC1), as GS1's always
// is, read as runs: each a gap of FNC1s and other characters, then the
// digits after it. Only the first run may lack a gap, and only the last its
// digits. Its writer plans by them alone.
inline constexpr uint8_t kCode128NoOther = 0xFF;
struct Code128Run {
  uint8_t gap;
  uint8_t firstOther;  // where in the gap the first character but FNC1 stands, or kCode128NoOther
  uint8_t digits;
  int8_t endInSetC;  // the writer's, for its plan
};
// Each run but the first and the last holds a byte of its gap and a digit.
inline constexpr size_t kCode128MostRuns = kWorkStringMaxLength / 2 + 1;

// The FontString WriteCode128Shortest writes for `data`, from the runs of
// `data` that its writer, which knows them, gives: at most
// kWorkStringMaxLength bytes, every one taken by set B or FNC1.
const char* WriteCode128ShortestOfRuns(std::string_view data, Code128Run* runs, size_t count,
                                       char* fontString);

}  // namespace barfont
