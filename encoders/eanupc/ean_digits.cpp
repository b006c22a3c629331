#include "encoders/eanupc/ean_digits.h"

#include <algorithm>

#include "text/ascii.h"
#include "text/trimmed_input.h"
#include "text/work_string.h"

namespace barfont {

size_t EanFilterDigits(const char* input, char* digits) {
  // Trim the spaces at the start, then those at the end of what remains;
  // read at most 255 characters of it.
  const auto [trimmed, trimmedLength] = TrimLeftThenRight(input);
  const size_t length = std::min(trimmedLength, kWorkStringMaxLength);
  // Keep the digits, in order; every other character is dropped.
  size_t count = 0;
  for (size_t i = 0; i < length; ++i)
    if (IsDigit(trimmed[i])) digits[count++] = trimmed[i];
  digits[count] = '\0';
  return count;
}

}  // namespace barfont
