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
  size_t at = 0;
  fontString[at++] = EanReadableFontByte(leading);
  fontString[at++] = kEanOuterGuard;
  // The bars: the data after the leading digit, then the check digit, each
  // in the set its place takes; the centre guard after the sixth.
  for (size_t k = 0; k < data.size(); ++k) {
    const char digit = k + 1 < data.size() ? data[k + 1] : check;
    fontString[at++] = EanSetFontByte(digit - '0', sets[k]);
    if (k + 1 == kHalf) fontString[at++] = kEanCentreGuard;
  }
  if (data.size() == kEan13DataDigits) fontString[at++] = kEanOuterGuard;
  EanEndSymbol(fontString, at, addOn, true);
  return fontString;
}

}  // namespace barfont
