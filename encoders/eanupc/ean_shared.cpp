#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "encoders/eanupc/eanupc.h"
#include "text/ascii.h"
#include "text/digits.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

// ISO/IEC 15420 add-on symbols: the five-digit parity by the weighted sum's
// last digit, the two-digit one by the add-on's value modulo 4.
constexpr std::string_view kFiveDigitParity[] = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
};
constexpr std::string_view kTwoDigitParity[] = {"AA", "AB", "BA", "BB"};

template <size_t N>
constexpr bool AllOfLength(const std::string_view (&patterns)[N], size_t length) {
  for (std::string_view pattern : patterns)
    if (pattern.size() != length) return false;
  return true;
}
static_assert(std::size(ean_font_bytes::kLeadingParity) == 10 &&
              AllOfLength(ean_font_bytes::kLeadingParity, 12));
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
constexpr auto kFiveDigitBytes = AddOnFontBytesOf<10, 5>(kFiveDigitParity);
constexpr auto kTwoDigitBytes = AddOnFontBytesOf<4, 2>(kTwoDigitParity);
static_assert(kFiveDigitBytes.byte[0][0][1] == ean_font_bytes::kAddOnFontBytes[1].setB &&
              kFiveDigitBytes.byte[0][4][1] == ean_font_bytes::kAddOnFontBytes[1].setA &&
              kTwoDigitBytes.byte[1][1][0] == ean_font_bytes::kAddOnFontBytes[0].setB);

// The `kCount` digits' bytes of their parity row, separated, from `at` on;
// gives the end.
template <size_t kCount>
char* PutAddOnDigits(const char (&row)[kCount][10], const unsigned* values, char* at) {
  *at++ = row[0][values[0]];
  for (size_t k = 1; k < kCount; ++k) {
    *at++ = kEanAddOnSeparator;
    *at++ = row[k][values[k]];
  }
  return at;
}

}  // namespace

size_t EanFilterDigits(const char* input, WorkString& digits) {
  const auto [trimmed, trimmedLength] = TrimLeftThenRight(input);
  const size_t length = std::min(trimmedLength, kWorkStringMaxLength);

  // At most 255 characters give at most 255 digits, the limit never reached.
  return static_cast<size_t>(KeepDigits(trimmed, length, digits, kWorkStringMaxLength));
}

size_t EanWriteAddOn(const char* digits, size_t count, bool leadingSpace, char* out) {
  if (count != 2 && count != 5) return 0;
  unsigned a[5];
  bool digitsOnly = true;
  for (size_t k = 0; k < count; ++k) {
    a[k] = static_cast<unsigned>(digits[k] - '0');
    digitsOnly &= a[k] <= 9;
  }
  if (!digitsOnly) return 0;
  char* at = out;
  if (leadingSpace) *at++ = ' ';
  *at++ = kEanAddOnStart;
  at = count == 5
           ? PutAddOnDigits(
                 kFiveDigitBytes.byte[(3 * (a[0] + a[2] + a[4]) + 9 * (a[1] + a[3])) % 10], a, at)
           : PutAddOnDigits(kTwoDigitBytes.byte[(10 * a[0] + a[1]) % 4], a, at);
  return static_cast<size_t>(at - out);
}

size_t EanWriteAddOnOfCodes(uint64_t codes, size_t count, bool leadingSpace, char* out) {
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
    const auto& row = kFiveDigitBytes.byte[((weighted * kEveryByte) >> 56) % 10];
    for (size_t k = 0; k < 4; ++k)
      first |= uint64_t{static_cast<uint8_t>(row[k][value(k)])} << (16 * k + 8);
    first |= kSeparators;
    second = static_cast<uint8_t>(kEanAddOnSeparator) |
             uint64_t{static_cast<uint8_t>(row[4][value(4)])} << 8;
    length = 10;
  } else {
    const auto& row = kTwoDigitBytes.byte[(2 * value(0) + value(1)) % 4];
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

const char* EanAddOn(const char* digits, bool leadingSpace) {
  static WorkString text;
  text[EanWriteAddOn(digits, strnlen(digits, 6), leadingSpace, text)] = '\0';
  return text;
}

size_t EanSplitAddOn(WorkString& digits, size_t count, size_t dataLength, WorkString& addOn) {
  const EanDigitLayout layout = EanLayoutOf(count, dataLength);
  // A typed check digit stands between the data and the add-on.
  std::memcpy(addOn, digits + dataLength + (layout.typedCheck ? 1 : 0), layout.addOn);
  addOn[layout.addOn] = '\0';
  digits[layout.data] = '\0';
  return layout.data;
}

}  // namespace barfont
