#include <cstring>

#include "encoders/eanupc/eanupc.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 11;
constexpr size_t kHalf = 6;  // digits drawn on each side of the centre guard

}  // namespace

const char* EncodeUPCA(const char* input) {
  static WorkString body, addOn, fontString;
  body[0] = addOn[0] = fontString[0] = '\0';

  const size_t count = EanSplitAddOn(body, EanFilterDigits(input, body), kDataDigits, addOn);
  body[count] = static_cast<char>('0' + EanCheckDigit<kDataDigits>(body, count));
  body[count + 1] = '\0';
  const size_t bodyLength = count + 1;

  // Each position of the body is drawn by the rule of its position, so a
  // short body puts its check digit where a data digit would stand.
  size_t at = 0;
  WithFullLength<2 * kHalf>(bodyLength, [&](auto length) {
    for (size_t k = 0; k < length; ++k) {
      const int value = body[k] - '0';
      if (k == 0) {
        fontString[at++] = EanReadableChar(value);
        fontString[at++] = kEanOuterGuard;
        fontString[at++] = UpcFirstDigitChar(value);
      } else if (k < kHalf) {
        fontString[at++] = EanDigitChar(value, 'A');
        if (k + 1 == kHalf) fontString[at++] = kEanCentreGuard;
      } else if (k < 2 * kHalf - 1) {
        fontString[at++] = EanDigitChar(value, 'C');
      } else {
        fontString[at++] = UpcCheckDigitChar(value);
        fontString[at++] = kEanOuterGuard;
        fontString[at++] = EanReadableChar(value);
      }
    }
  });

  EanEndSymbol(fontString, at, addOn, false);
  return fontString;
}

}  // namespace barfont
