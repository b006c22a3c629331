// The EAN/UPC add-on symbols of ISO/IEC 15420 (two or five digits after the
// main symbol) and the end of every EAN/UPC FontString.
#pragma once

#include <cstddef>
#include <string_view>

namespace barfont {

// Writes at `out` the add-on text of `digits` when they are two or five
// digits: an optional space, "+", and the digits in their add-on sets
// separated by "!". Gives its length (at most 11), 0 with nothing written
// for any other text.
size_t EanWriteAddOn(std::string_view digits, bool leadingSpace, char* out);

// Ends the FontString whose main symbol fills `fontString` up to `at`: the
// add-on text of `addOn` (nothing when it is empty), then the closing space
// and the NUL.
void EanEndSymbol(char* fontString, size_t at, std::string_view addOn, bool leadingSpace);

}  // namespace barfont
