#include <algorithm>

#include "encoders/eanupc/add_on.h"
#include "encoders/eanupc/ean13_symbol.h"
#include "encoders/eanupc/ean_digits.h"
#include "encoders/eanupc/ean_font_bytes.h"
#include "encoders/eanupc/eanupc.h"
#include "text/check_digit.h"
#include "text/work_string.h"

namespace barfont {
namespace {

constexpr size_t kHalf = 6;  // digits drawn on each side of the centre guard

}  // namespace

const char* WriteEAN13(const char* input, char* fontString) {
  fontString[0] = '\0';
  char digits[kWorkStringBytes];
  const size_t count = EanFilterDigits(input, digits);
  const EanParts parts = EanSplitAddOn({digits, count}, kEan13DataDigits);
  if (parts.data.empty()) return fontString;
  // Compatibility: an EAN-13 symbol carries exactly 13 digits; fewer are
  // drawn here as a partial symbol with a check digit of its own; kept
  // because saved sheets must recompute to the FontStrings they hold.
  return DrawEAN13(parts.data, parts.addOn, fontString);
}

const char* DrawEAN13(std::string_view data, std::string_view addOn, char* fontString) {
  // The leading digit is drawn as plain text only: ISO/IEC 15420 carries it
  // in the number sets of the left half.
  const int leading = data[0] - '0';
  const std::string_view sets = ean_font_bytes::kLeadingParity[leading];
  // The check digit of the data (GS1 General Specifications 7.9.1) follows
  // them in the bars.
  const char check = static_cast<char>('0' + Gs1CheckDigit(data));
  // The bars carry the data after the leading digit, then the check digit.
  const size_t count = data.size();
  char bars[kEan13DataDigits];
  std::copy(data.begin() + 1, data.end(), bars);
  bars[count - 1] = check;
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(leading);
  fontString[at++] = kEanOuterGuard;
  // The left half in the sets of the leading digit, the centre guard, the
  // right half in set C, the guard.
  for (size_t k = 0; k < std::min(count, kHalf); ++k)
    fontString[at++] = EanSetFontByte(bars[k] - '0', sets[k]);
  if (count >= kHalf) fontString[at++] = kEanCentreGuard;
  for (size_t k = kHalf; k < count; ++k) fontString[at++] = EanSetFontByte(bars[k] - '0', 'C');
  if (count == kEan13DataDigits) fontString[at++] = kEanOuterGuard;
  EanEndSymbol(fontString, at, addOn, true);
  return fontString;
}

}  // namespace barfont
