#include <algorithm>

#include "encoders/eanupc/add_on.h"
#include "encoders/eanupc/ean_digits.h"
#include "encoders/eanupc/ean_font_bytes.h"
#include "encoders/eanupc/eanupc.h"
#include "text/check_digit.h"
#include "text/work_string.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 11;
constexpr size_t kHalf = 6;  // digits drawn on each side of the centre guard

}  // namespace

const char* WriteUPCA(const char* input, char* fontString) {
  char digits[kWorkStringBytes];
  const size_t count = EanFilterDigits(input, digits);
  const EanParts parts = EanSplitAddOn({digits, count}, kDataDigits);

  // The body: the data digits, then their check digit (GS1 General
  // Specifications 7.9.1).
  char body[kDataDigits + 1];
  std::copy(parts.data.begin(), parts.data.end(), body);
  body[parts.data.size()] = static_cast<char>('0' + Gs1CheckDigit(parts.data));
  const size_t bodyLength = parts.data.size() + 1;

  // Each position of the body is drawn by the rule of its position: the
  // first digit with its readable digit and the guard, set A up to the
  // centre guard, set C, and the last digit with the guard and its readable
  // digit.
  // Compatibility: a UPC-A symbol carries exactly 12 digits; fewer are drawn
  // here as a partial symbol, its check digit where a data digit would
  // stand; kept because saved sheets must recompute to the FontStrings they
  // hold.
  const auto value = [&](size_t k) { return body[k] - '0'; };
  const size_t leftEnd = std::min(bodyLength, kHalf);
  const size_t rightEnd = std::min(bodyLength, 2 * kHalf - 1);
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(value(0));
  fontString[at++] = kEanOuterGuard;
  fontString[at++] = UpcFirstDigitFontByte(value(0));
  for (size_t k = 1; k < leftEnd; ++k) fontString[at++] = EanSetFontByte(value(k), 'A');
  if (bodyLength >= kHalf) fontString[at++] = kEanCentreGuard;
  for (size_t k = kHalf; k < rightEnd; ++k) fontString[at++] = EanSetFontByte(value(k), 'C');
  if (bodyLength == 2 * kHalf) {
    fontString[at++] = UpcCheckDigitFontByte(value(2 * kHalf - 1));
    fontString[at++] = kEanOuterGuard;
    fontString[at++] = EanReadableFontByte(value(2 * kHalf - 1));
  }

  EanEndSymbol(fontString, at, parts.addOn, false);
  return fontString;
}

}  // namespace barfont
