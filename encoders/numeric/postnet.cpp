#include <cstddef>
#include <cstdint>

#include "encoders/numeric/numeric.h"
#include "encoders/numeric/numeric_text.h"

namespace barfont {

const char* EncodePostnet(const char* input) {
  static TrimmedText trimmed;
  static WorkString digits, fontString;
  trimmed[0] = digits[0] = fontString[0] = '\0';

  // Trimmed right first, then left.
  const size_t length = KeepTrimmed(trimmed, TextTrimLeft(TextTrimRight(input)));
  const ptrdiff_t kept = numeric::KeepDigits(trimmed, length, digits, numeric::kMaxBracketDigits);
  if (kept < 0) return fontString;
  const size_t count = static_cast<size_t>(kept);

  int32_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum += digits[i] - '0';
  numeric::WriteBracketFrame(fontString, digits, count, numeric::ModTenCheckDigit(sum));
  return fontString;
}

}  // namespace barfont
