#include <cstddef>
#include <cstdint>
#include <cstring>

#include "encoders/numeric/numeric.h"
#include "encoders/numeric/numeric_text.h"

namespace barfont {
namespace {

// Replaces the decimal text `number` (digits only, leading zeros allowed,
// empty for 0) by the decimal text of its double, without leading zeros. Done
// digit by digit, so a number of any length doubles exactly. The double has
// at most one digit more; `number` holds at most 125 digits here.
void DoubleDecimal(WorkString& number) {
  const size_t length = std::strlen(number);
  size_t first = 0;
  while (first < length && number[first] == '0') ++first;
  if (first == length) {
    number[0] = '0';
    number[1] = '\0';
    return;
  }
  int carry = 0;
  for (size_t i = length; i > first; --i) {
    const int doubled = 2 * (number[i - 1] - '0') + carry;
    number[i - 1] = static_cast<char>('0' + doubled % 10);
    carry = doubled / 10;
  }
  const size_t significant = length - first;
  const size_t lead = carry != 0 ? 1 : 0;
  std::memmove(number + lead, number + first, significant);
  if (lead != 0) number[0] = '1';
  number[lead + significant] = '\0';
}

}  // namespace

const char* EncodeMSI(const char* input) {
  static TrimmedText trimmed;
  static WorkString digits, evenPositions, fontString;
  trimmed[0] = digits[0] = evenPositions[0] = fontString[0] = '\0';

  const size_t length = KeepTrimmed(trimmed, TextTrimRight(TextTrimLeft(input)));
  const ptrdiff_t kept = numeric::KeepDigits(trimmed, length, digits, numeric::kMaxBracketDigits);
  if (kept < 0) return fontString;
  const size_t count = static_cast<size_t>(kept);

  // Positions count from the left: index 0 is position 1, an odd one.
  int32_t oddSum = 0;
  size_t evenCount = 0;
  for (size_t i = 0; i < count; ++i) {
    if (i % 2 == 0)
      oddSum += digits[i] - '0';
    else
      evenPositions[evenCount++] = digits[i];
  }
  evenPositions[evenCount] = '\0';

  DoubleDecimal(evenPositions);
  int32_t doubledSum = 0;
  for (const char* c = evenPositions; *c != '\0'; ++c) doubledSum += *c - '0';

  numeric::WriteBracketFrame(fontString, digits, count,
                             numeric::ModTenCheckDigit(oddSum + doubledSum));
  return fontString;
}

}  // namespace barfont
