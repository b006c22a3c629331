// GS1-128: element strings in their bracketed form, "(01)09501101530003(10)AB1",
// read and checked (gs1_check.h), joined into the data the symbol carries,
// and written as a Code 128 FontString of the fewest symbol characters.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "encoders/gs1/gs1_check.h"
#include "text/encoding.h"

namespace barfont {

// GS1-128 carries at most 48 data characters: the AIs, their data and the
// FNC1 separators between elements (GS1 General Specifications 5.4.1,
// symbology characteristics).
inline constexpr size_t kGs1128MaxDataCharacters = 48;

// The data characters of checked elements, the separators included.
size_t Gs1128DataCharacters(std::span<const Gs1Element> elements);

// The data GS1-128 carries of checked elements of at most
// kGs1128MaxDataCharacters, written into `data` (kWorkStringBytes): FNC1
// (byte 202) first, then each element's AI and data, and an FNC1 after each
// element whose AI is not of predefined length, but the last.
std::string_view JoinGs1128Data(std::span<const Gs1Element> elements, char* data);

// The FontString of `input`, trimmed of spaces at its ends, or the refusal
// of the first rule it breaks, naming the element and what is wrong with it
// ("AI (01) needs 14 digits, got 13"); nothing is repaired. The empty text,
// or spaces only, is refused too ("no AI: the text is empty"). `carried` is
// the joined data, FNC1 as byte 202 there too. GS1128 takes no option;
// `option` is not read.
Encoding EncodeGs1128(const char* input, const char* option);

}  // namespace barfont
