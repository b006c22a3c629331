/*
 * Sums symbol values by position for the check character, and frames data held outside the
 * FontString.
 */
#include "encoders/code128/code128_rules.h"

#include <cstring>

namespace barfont {

uint8_t Code128CheckChar(int32_t startValue, std::span<const int32_t> values) {
  int32_t sum = startValue;
  int32_t weight = 1;
  // Values 1 and 2 after start value 104 give 104 + 1 + 4 = 109.
  for (const int32_t value : values) sum += value * weight++;
  return Code128CheckCharOfSum(sum);
}

void Code128Frame(WorkString& out, uint8_t start, const char* data, size_t length,
                  uint8_t check) {
  out[0] = '\0';
  if (length > kCode128MaxData) return;
  std::memcpy(out + 1, data, length);
  Code128FrameInPlace(out, start, length, check);
}

}  // namespace barfont
