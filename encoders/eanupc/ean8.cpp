#include <algorithm>

#include "encoders/eanupc/ean_digits.h"
#include "encoders/eanupc/ean_font_bytes.h"
#include "encoders/eanupc/eanupc.h"
#include "text/check_digit.h"
#include "text/work_string.h"

namespace barfont {
namespace {

constexpr size_t kDataDigits = 7;
constexpr size_t kHalf = 4;  // digits drawn on each side of the centre guard

}  // namespace

const char* WriteEAN8(const char* input, char* fontString) {
  fontString[0] = '\0';
  char digits[kWorkStringBytes];
  if (EanFilterDigits(input, digits) != kDataDigits) return fontString;
  // The body: the seven data digits, then their check digit (GS1 General
  // Specifications 7.9.1).
  char body[kDataDigits + 1];
  std::copy_n(digits, kDataDigits, body);
  body[kDataDigits] = static_cast<char>('0' + Gs1CheckDigit({digits, kDataDigits}));

  // The guard, four digits in set A, the centre guard, four in set C, the
  // guard (ISO/IEC 15420 EAN-8).
  size_t at = 0;
  fontString[at++] = kEanOuterGuard;
  for (size_t k = 0; k < kHalf; ++k) fontString[at++] = EanSetFontByte(body[k] - '0', 'A');
  fontString[at++] = kEanCentreGuard;
  for (size_t k = kHalf; k < 2 * kHalf; ++k) fontString[at++] = EanSetFontByte(body[k] - '0', 'C');
  fontString[at++] = kEanOuterGuard;
  fontString[at++] = ' ';
  fontString[at] = '\0';
  return fontString;
}

}  // namespace barfont
