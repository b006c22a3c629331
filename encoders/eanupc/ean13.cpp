#include <cstring>

#include "encoders/eanupc/eanupc.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 12;  // the leading digit and the 11 of the bars
constexpr size_t kHalf = 6;         // digits drawn on each side of the centre guard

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

const char* DrawEAN13(char* digits, size_t count, std::string_view addOn, char* fontString) {
  // The bars draw the data after the leading digit, then the check digit.
  digits[count] = static_cast<char>('0' + EanCheckDigit<kDataDigits>(digits, count));
  const char* body = digits + 1;

  const int leading = digits[0] - '0';
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(leading);
  fontString[at++] = kEanOuterGuard;
  // The leading and body digits are digits here: the bytes are looked up
  // without checks.
  const auto& bytes = ean_font_bytes::kBodyFontBytes.byte[leading];
  WithFullLength<2 * kHalf>(count, [&](auto bodyLength) {
    for (size_t k = 0; k < bodyLength; ++k) {
      fontString[at++] = bytes[k][body[k] - '0'];
      if (k + 1 == kHalf) fontString[at++] = kEanCentreGuard;
    }
  });
  if (count == 2 * kHalf) fontString[at++] = kEanOuterGuard;

  EanEndSymbol(fontString, at, addOn, true);
  return fontString;
}

}  // namespace barfont
