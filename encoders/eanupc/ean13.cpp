#include <cstdint>
#include <cstring>

#include "encoders/eanupc/ean13_full.h"
#include "encoders/eanupc/eanupc.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 12;  // the leading digit and the 11 of the bars
}  // namespace

const char* WriteEAN13(const char* input, char* fontString) {
  static WorkString digits, addOn;
  digits[0] = addOn[0] = fontString[0] = '\0';

  const size_t count = EanSplitAddOn(digits, EanFilterDigits(input, digits), kDataDigits, addOn);
  if (count == 0) return fontString;
  // Compatibility: an EAN-13 symbol carries exactly 13 digits; fewer are
  // drawn here as a partial symbol with a check digit of its own; kept
  // because saved sheets must recompute to the FontStrings they hold.
  return DrawEAN13(digits, count, addOn, fontString);
}

const char* DrawFullEAN13(uint64_t first8, uint64_t last4, char check, std::string_view addOn,
                          char* fontString) {
  EanEndSymbol(fontString, ean13_full::DrawFullSymbol(first8, last4, check, fontString), addOn,
               true);
  return fontString;
}

const char* DrawEAN13(char* digits, size_t count, std::string_view addOn, char* fontString) {
  // The bars draw the data after the leading digit, then the check digit.
  // The leading and body digits are digits here: the bytes are looked up
  // without checks.
  if (count == kDataDigits) {
    const uint64_t first8 = digits_detail::WordAt(digits),
                   last4 = digits_detail::WordAt(digits + 8) & 0xFFFFFFFF;
    const char check = static_cast<char>('0' + EanCheckDigitOfTwelve(first8, last4));
    digits[count] = check;
    return DrawFullEAN13(first8, last4, check, addOn, fontString);
  }
  const int leading = digits[0] - '0';
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(leading);
  fontString[at++] = kEanOuterGuard;
  digits[count] = static_cast<char>('0' + EanCheckDigit(digits, count));
  const char* body = digits + 1;
  const auto& bytes = ean_font_bytes::kBodyFontBytes.byte[leading];
  for (size_t k = 0; k < count; ++k) {
    fontString[at++] = bytes[k][body[k] - '0'];
    if (k + 1 == ean13_full::kHalf) fontString[at++] = kEanCentreGuard;
  }
  EanEndSymbol(fontString, at, addOn, true);
  return fontString;
}

}  // namespace barfont
