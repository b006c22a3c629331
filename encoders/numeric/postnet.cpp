#include <cstddef>
#include <cstdint>

#include "encoders/numeric/numeric.h"
#include "encoders/numeric/numeric_text.h"
#include "text/digits.h"
#include "text/trimmed_input.h"

namespace barfont {

const char* WritePostnet(const char* input, char* fontString) {
  fontString[0] = '\0';

  // Trimmed right first, then left. The digits go straight into the frame.
  // Compatibility: a POSTNET code carries 5, 9 or 11 digits; any number of
  // them is drawn here; kept because saved sheets must recompute to the
  // FontStrings they hold.
  const auto [trimmed, length] = TrimRightThenLeft(input);
  static_assert(1 + numeric::kMaxBracketDigits < kWorkStringBytes,
                "KeepDigits writes up to digits[limit]");
  int32_t sum = 0;
  const ptrdiff_t kept =
      KeepDigits(trimmed, length, fontString + 1, numeric::kMaxBracketDigits, sum);
  if (kept < 0) return fontString;

  // The frame bars, "(" and ")", around the digits and the correction digit,
  // which brings the sum of all digits to a multiple of 10 (USPS
  // Publication 25).
  numeric::CloseBracketFrame(fontString, static_cast<size_t>(kept), numeric::ModTenCheckDigit(sum));
  return fontString;
}

}  // namespace barfont
