#include "encoders/eanupc/add_on.h"

#include <iterator>

#include "encoders/eanupc/ean_font_bytes.h"
#include "text/ascii.h"

namespace barfont {
namespace {

// ISO/IEC 15420 add-on symbols: the five-digit add-on's sets by the last
// digit of its weighted sum, the two-digit one's by its value modulo 4.
constexpr std::string_view kFiveDigitParity[] = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
};
constexpr std::string_view kTwoDigitParity[] = {"AA", "AB", "BA", "BB"};
static_assert(std::size(kFiveDigitParity) == 10 && std::size(kTwoDigitParity) == 4);

// The sets of the add-on `digits`, two or five of them.
std::string_view AddOnParity(std::string_view digits) {
  const auto value = [digits](size_t k) { return digits[k] - '0'; };
  if (digits.size() == 2) return kTwoDigitParity[(10 * value(0) + value(1)) % 4];
  // The digits at the first, third and fifth places weigh 3, the others 9.
  const int sum = 3 * (value(0) + value(2) + value(4)) + 9 * (value(1) + value(3));
  return kFiveDigitParity[sum % 10];
}

}  // namespace

size_t EanWriteAddOn(std::string_view digits, bool leadingSpace, char* out) {
  if (digits.size() != 2 && digits.size() != 5) return 0;
  for (const char c : digits)
    if (!IsDigit(c)) return 0;
  const std::string_view parity = AddOnParity(digits);
  // The gap before the add-on, its start, then each digit in its set with a
  // separator between two digits.
  size_t at = 0;
  if (leadingSpace) out[at++] = ' ';
  out[at++] = kEanAddOnStart;
  for (size_t k = 0; k < digits.size(); ++k) {
    if (k > 0) out[at++] = kEanAddOnSeparator;
    out[at++] = EanAddOnFontByte(digits[k] - '0', parity[k]);
  }
  return at;
}

void EanEndSymbol(char* fontString, size_t at, std::string_view addOn, bool leadingSpace) {
  if (!addOn.empty()) at += EanWriteAddOn(addOn, leadingSpace, fontString + at);
  fontString[at++] = ' ';
  fontString[at] = '\0';
}

}  // namespace barfont
