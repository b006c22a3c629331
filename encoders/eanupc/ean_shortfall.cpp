#include "encoders/eanupc/ean_digits.h"
#include "encoders/eanupc/eanupc.h"
#include "text/work_string.h"

namespace barfont {
namespace {

// The shortfall of a symbol of `dataLength` data digits.
Refusal Shortfall(const char* input, size_t dataLength) {
  char digits[kWorkStringBytes];
  const size_t count = EanFilterDigits(input, digits);
  const EanDigitLayout layout = EanLayoutOf(count, dataLength);
  if (count == 0) return Refusal::Of("the text holds no digit");
  if (layout.data < dataLength)
    return Refusal::Of("it takes ", dataLength, " digits (", dataLength + 1,
                       " with the check digit), the text holds ", count,
                       ": a part of a barcode, which no scanner reads");
  if (layout.Kept() < count)
    return Refusal::Of("the text holds ", count, " digits, more than the ", dataLength,
                       ", the check digit and an add-on of 2 or 5 that the barcode carries");
  // A typed check digit that the data do not give is replaced, as the
  // legacy functions do: the barcode still carries the data typed.
  return {};
}

}  // namespace

Refusal EAN8Shortfall(const char* input) {
  char digits[kWorkStringBytes];
  const size_t count = EanFilterDigits(input, digits);
  if (count == 7) return {};
  if (count == 0) return Refusal::Of("the text holds no digit");
  return Refusal::Of("it takes exactly 7 digits, the text holds ", count);
}

Refusal EAN13Shortfall(const char* input) { return Shortfall(input, 12); }
Refusal UPCAShortfall(const char* input) { return Shortfall(input, 11); }

}  // namespace barfont
