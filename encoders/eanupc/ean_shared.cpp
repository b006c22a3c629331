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

}  // namespace

size_t EanFilterDigits(const char* input, WorkString& digits) {
  const auto [trimmed, trimmedLength] = TrimLeftThenRight(input);
  const size_t length = std::min(trimmedLength, kWorkStringMaxLength);

  // At most 255 characters give at most 255 digits, the limit never reached.
  return static_cast<size_t>(KeepDigits(trimmed, length, digits, kWorkStringMaxLength));
}

const char* EanAddOn(const char* digits, bool leadingSpace) {
  static WorkString text;
  text[0] = '\0';
  const size_t count = strnlen(digits, 6);
  if (count != 2 && count != 5) return text;
  int a[5] = {};
  for (size_t k = 0; k < count; ++k) {
    if (!IsDigit(digits[k])) return text;
    a[k] = digits[k] - '0';
  }
  const std::string_view pattern =
      count == 5 ? kFiveDigitParity[(3 * (a[0] + a[2] + a[4]) + 9 * (a[1] + a[3])) % 10]
                 : kTwoDigitParity[(10 * a[0] + a[1]) % 4];
  size_t at = 0;
  if (leadingSpace) text[at++] = ' ';
  text[at++] = kEanAddOnStart;
  for (size_t k = 0; k < count; ++k) {
    if (k > 0) text[at++] = kEanAddOnSeparator;
    text[at++] = EanAddOnFontByte(a[k], pattern[k]);
  }
  text[at] = '\0';
  return text;
}

void EanEndSymbol(char* fontString, size_t at, const char* addOn, bool leadingSpace) {
  if (addOn[0] != '\0') {
    const char* addOnText = EanAddOn(addOn, leadingSpace);
    const size_t addOnLength = std::strlen(addOnText);
    std::memcpy(fontString + at, addOnText, addOnLength);
    at += addOnLength;
  }
  fontString[at++] = ' ';
  fontString[at] = '\0';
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
