#include <cstddef>
#include <cstdint>

#include "encoders/numeric/numeric.h"
#include "encoders/numeric/numeric_text.h"
#include "text/digits.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

// The digit sum of twice the decimal number formed by the even positions,
// without writing the double out. Doubling digit d gives 2d plus the carry
// from its right, less 10 when d is 5 or more, which carries 1 to its left
// (or becomes a leading "1"). So every digit counts 2d, and every digit of 5
// or more counts -10 for itself and +1 for its carry: 2 x (their digit sum)
// - 9 x (those of 5 or more). Exact for any number of digits, and leading
// zeros count for nothing, as in the number.
constexpr int32_t DoubledDigitSum(int32_t digitSum, int32_t fiveOrMore) {
  return 2 * digitSum - 9 * fiveOrMore;
}
static_assert(DoubledDigitSum(2 + 4, 0) == 4 + 8);      // 24 x 2 = 48
static_assert(DoubledDigitSum(5 + 6, 2) == 1 + 1 + 2);  // 56 x 2 = 112
static_assert(DoubledDigitSum(9 + 9, 2) == 1 + 9 + 8);  // 99 x 2 = 198

}  // namespace

const char* WriteMSI(const char* input, char* fontString) {
  fontString[0] = '\0';

  // The digits go straight into the frame, after its "(".
  const auto [trimmed, length] = TrimLeftThenRight(input);
  char* digits = fontString + 1;
  static_assert(1 + numeric::kMaxBracketDigits < kWorkStringBytes,
                "KeepDigits writes up to digits[limit]");
  const ptrdiff_t kept = KeepDigits(trimmed, length, digits, numeric::kMaxBracketDigits);
  if (kept < 0) return fontString;
  const size_t count = static_cast<size_t>(kept);

  // Positions count from the left: index 0 is position 1, an odd one.
  // Compatibility: MSI's modulo 10 check doubles every other digit counted
  // from the rightmost one, which it doubles; counted from the left, the two
  // agree only for an even number of digits; kept because saved sheets must
  // recompute to the FontStrings they hold.
  int32_t oddSum = 0, evenSum = 0, evenFiveOrMore = 0;
  for (size_t i = 0; i + 1 < count; i += 2) {
    oddSum += digits[i] - '0';
    evenSum += digits[i + 1] - '0';
    evenFiveOrMore += digits[i + 1] >= '5' ? 1 : 0;
  }
  if (count % 2 == 1) oddSum += digits[count - 1] - '0';

  // The check digit brings the plain digits' sum and the doubled number's
  // digit sum to a multiple of 10.
  const int32_t doubledSum = DoubledDigitSum(evenSum, evenFiveOrMore);
  numeric::CloseBracketFrame(fontString, count, numeric::ModTenCheckDigit(oddSum + doubledSum));
  return fontString;
}

}  // namespace barfont
