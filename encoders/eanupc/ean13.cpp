#include <cstring>

#include "encoders/eanupc/eanupc.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 12;  // the leading digit and the 11 of the bars
constexpr size_t kHalf = 6;         // digits drawn on each side of the centre guard

}  // namespace

const char* EncodeEAN13(const char* input) {
  static WorkString digits, addOn, fontString;
  digits[0] = addOn[0] = fontString[0] = '\0';

  const size_t count = EanSplitAddOn(digits, EanFilterDigits(input, digits), kDataDigits, addOn);
  if (count == 0) return fontString;

  // The bars draw the data after the leading digit, then the check digit.
  digits[count] = static_cast<char>('0' + EanCheckDigit(digits, count));
  digits[count + 1] = '\0';
  const char* body = digits + 1;
  const size_t bodyLength = count;

  const int leading = digits[0] - '0';
  const char* parity = EanLeadingParity(leading);
  size_t at = 0;
  fontString[at++] = EanReadableChar(leading);
  fontString[at++] = '(';
  for (size_t k = 0; k < bodyLength; ++k) {
    fontString[at++] = EanDigitChar(body[k] - '0', parity[k]);
    if (k + 1 == kHalf) fontString[at++] = '*';
  }
  if (bodyLength == 2 * kHalf) fontString[at++] = '(';

  const char* addOnText = EanAddOn(addOn, true);
  const size_t addOnLength = std::strlen(addOnText);
  std::memcpy(fontString + at, addOnText, addOnLength);
  at += addOnLength;
  fontString[at++] = ' ';
  fontString[at] = '\0';
  return fontString;
}

}  // namespace barfont
