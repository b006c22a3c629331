// The EAN/UPC add-on symbols: the parity of their digits and, for the
// encoders that have an add-on's digits in a word, its text written as
// words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "encoders/eanupc/ean_font_bytes.h"
#include "text/digits.h"

namespace barfont {
namespace ean_add_on {

// ISO/IEC 15420 add-on symbols: the five-digit parity by the weighted sum's
// last digit, the two-digit one by the add-on's value modulo 4.
inline constexpr std::string_view kFiveDigitParity[] = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
};
inline constexpr std::string_view kTwoDigitParity[] = {"AA", "AB", "BA", "BB"};

template <size_t N>
constexpr bool AllOfLength(const std::string_view (&patterns)[N], size_t length) {
  for (std::string_view pattern : patterns)
    if (pattern.size() != length) return false;
  return true;
}
static_assert(std::size(kFiveDigitParity) == 10 && AllOfLength(kFiveDigitParity, 5));
static_assert(std::size(kTwoDigitParity) == 4 && AllOfLength(kTwoDigitParity, 2));

// The byte of every digit at every place of an add-on, for each row of its
// parity table: the set lookup done once, at compile time.
template <size_t kRows, size_t kCount>
struct AddOnFontBytes {
  char byte[kRows][kCount][10];  // [parity row][place][digit]
};
template <size_t kRows, size_t kCount>
constexpr AddOnFontBytes<kRows, kCount> AddOnFontBytesOf(
    const std::string_view (&patterns)[kRows]) {
  AddOnFontBytes<kRows, kCount> bytes{};
  for (size_t row = 0; row < kRows; ++row)
    for (size_t k = 0; k < kCount; ++k)
      for (int value = 0; value < 10; ++value) {
        const auto& digit = ean_font_bytes::kAddOnFontBytes[value];
        bytes.byte[row][k][value] = patterns[row][k] == 'B' ? digit.setB : digit.setA;
      }
  return bytes;
}
inline constexpr auto kFiveDigitBytes = AddOnFontBytesOf<10, 5>(kFiveDigitParity);
inline constexpr auto kTwoDigitBytes = AddOnFontBytesOf<4, 2>(kTwoDigitParity);
// The five-digit parity row of a weighted sum (below 256): its last digit,
// looked up rather than taken by a remainder's multiply.
struct FiveDigitRows {
  uint8_t row[256];
};
constexpr FiveDigitRows MakeFiveDigitRows() {
  FiveDigitRows rows{};
  for (size_t sum = 0; sum < 256; ++sum) rows.row[sum] = static_cast<uint8_t>(sum % 10);
  return rows;
}
inline constexpr FiveDigitRows kFiveDigitRows = MakeFiveDigitRows();
static_assert(sizeof kFiveDigitRows.row == 256 && kFiveDigitRows.row[243] == 3);
static_assert(kFiveDigitBytes.byte[0][0][1] == ean_font_bytes::kAddOnFontBytes[1].setB &&
              kFiveDigitBytes.byte[0][4][1] == ean_font_bytes::kAddOnFontBytes[1].setA &&
              kTwoDigitBytes.byte[1][1][0] == ean_font_bytes::kAddOnFontBytes[0].setB);

}  // namespace ean_add_on

// EanWriteAddOn of two or five digits, their codes in the low bytes of
// `codes` (those above ignored); writes 11 bytes whatever the length.
inline size_t EanWriteAddOnOfCodes(uint64_t codes, size_t count, bool leadingSpace, char* out) {
  using digits_detail::kEveryByte;
  if (count != 2 && count != 5) return 0;
  const uint64_t values = codes - '0' * kEveryByte;
  const auto value = [values](size_t k) { return static_cast<unsigned>(values >> (8 * k) & 0xFF); };
  // The start, the digits and the separators between them as a word and,
  // for five digits, two bytes after it: the separators at bytes 2, 4, 6
  // and 8.
  constexpr uint64_t kSeparators = 0x0021002100210000;
  static_assert(kEanAddOnSeparator == 0x21);
  uint64_t first = static_cast<uint8_t>(kEanAddOnStart), second = 0;
  size_t length;
  if (count == 5) {
    // The weights 3 and 9 by place: at most 3 * 27 + 9 * 18 in the top byte.
    const uint64_t weighted = (values & 0xFF00FF00FF) * 3 + (values & 0x00FF00FF00) * 9;
    const auto& row = ean_add_on::kFiveDigitBytes
                          .byte[ean_add_on::kFiveDigitRows.row[(weighted * kEveryByte) >> 56]];
    for (size_t k = 0; k < 4; ++k)
      first |= uint64_t{static_cast<uint8_t>(row[k][value(k)])} << (16 * k + 8);
    first |= kSeparators;
    second = static_cast<uint8_t>(kEanAddOnSeparator) |
             uint64_t{static_cast<uint8_t>(row[4][value(4)])} << 8;
    length = 10;
  } else {
    const auto& row = ean_add_on::kTwoDigitBytes.byte[(2 * value(0) + value(1)) % 4];
    first |= uint64_t{static_cast<uint8_t>(row[0][value(0)])} << 8 | (kSeparators & 0xFF0000) |
             uint64_t{static_cast<uint8_t>(row[1][value(1)])} << 24;
    length = 4;
  }
  char* at = out;
  if (leadingSpace) *at++ = ' ';
  std::memcpy(at, &first, sizeof first);
  std::memcpy(at + 8, &second, 2);
  return length + (leadingSpace ? 1 : 0);
}

// EanEndSymbol of an add-on of `count` (0, 2 or 5) digits, their codes in the
// low bytes of `codes`.
inline void EanEndSymbolOfCodes(char* fontString, size_t at, uint64_t codes, size_t count,
                                bool leadingSpace) {
  if (count != 0) at += EanWriteAddOnOfCodes(codes, count, leadingSpace, fontString + at);
  fontString[at++] = ' ';
  fontString[at] = '\0';
}

}  // namespace barfont
