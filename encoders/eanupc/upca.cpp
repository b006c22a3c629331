#include <algorithm>
#include <cstring>

#include "encoders/eanupc/eanupc.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 11;
constexpr size_t kHalf = 6;  // digits drawn on each side of the centre guard

}  // namespace

const char* WriteUPCA(const char* input, char* fontString) {
  static WorkString body, addOn;
  body[0] = addOn[0] = fontString[0] = '\0';

  const size_t count = EanSplitAddOn(body, EanFilterDigits(input, body), kDataDigits, addOn);
  body[count] = static_cast<char>('0' + EanCheckDigit<kDataDigits>(body, count));
  body[count + 1] = '\0';
  const size_t bodyLength = count + 1;

  // Each position of the body is drawn by the rule of its position: the
  // first digit with its readable digit and the guard, set A up to the
  // centre guard, set C, and the last digit with the guard and its readable
  // digit.
  // Compatibility: a UPC-A symbol carries exactly 12 digits; fewer are drawn
  // here as a partial symbol, its check digit where a data digit would
  // stand; kept because saved sheets must recompute to the FontStrings they
  // hold.
  // The body holds digits only: the number sets are looked up without checks.
  const auto value = [&](size_t k) { return body[k] - '0'; };
  const auto& setA = ean_font_bytes::kNumberSetFontBytes.byte[0];
  const auto& setC = ean_font_bytes::kNumberSetFontBytes.byte[2];
  const size_t leftEnd = std::min(bodyLength, kHalf);
  const size_t rightEnd = std::min(bodyLength, 2 * kHalf - 1);
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(value(0));
  fontString[at++] = kEanOuterGuard;
  fontString[at++] = UpcFirstDigitFontByte(value(0));
  for (size_t k = 1; k < leftEnd; ++k) fontString[at++] = setA[value(k)];
  if (bodyLength >= kHalf) fontString[at++] = kEanCentreGuard;
  for (size_t k = kHalf; k < rightEnd; ++k) fontString[at++] = setC[value(k)];
  if (bodyLength == 2 * kHalf) {
    fontString[at++] = UpcCheckDigitFontByte(value(2 * kHalf - 1));
    fontString[at++] = kEanOuterGuard;
    fontString[at++] = EanReadableFontByte(value(2 * kHalf - 1));
  }

  EanEndSymbol(fontString, at, addOn, false);
  return fontString;
}

}  // namespace barfont
