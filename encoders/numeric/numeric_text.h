// Helpers shared by the numeric encoders.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "text/work_string.h"

namespace barfont::numeric {

// Writes the digits of `text` to `digits` and gives their count, or empties
// `digits` and gives -1 when there are more than `limit` of them; `digits`
// holds `limit` + 1 bytes. Adds the digits' values to `sum`. Without a
// branch: every character is written after the digits kept so far and only a
// digit stays; past the limit the writes fall on the limit's own byte, and
// the text is refused.
inline ptrdiff_t KeepDigits(const char* text, size_t length, char* digits, size_t limit,
                            int32_t& sum) {
  size_t count = 0;
  for (size_t i = 0; i < length; ++i) {
    const bool digit = IsDigit(text[i]);
    digits[std::min(count, limit)] = text[i];
    count += digit ? 1 : 0;
    sum += digit ? text[i] - '0' : 0;
  }
  if (count > limit) {
    digits[0] = '\0';
    return -1;
  }
  digits[count] = '\0';
  return static_cast<ptrdiff_t>(count);
}

inline ptrdiff_t KeepDigits(const char* text, size_t length, char* digits, size_t limit) {
  int32_t unused = 0;
  return KeepDigits(text, length, digits, limit, unused);
}

// The modulo 10 check digit of a sum that is zero or more.
inline char ModTenCheckDigit(int32_t sum) {
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Closes the Postnet and MSI frame around the `count` digits that stand in
// `out` after its "(": writes the "(", `check`, ")" and a space. `count` is at
// most 251.
inline void CloseBracketFrame(WorkString& out, size_t count, char check) {
  out[0] = '(';
  out[count + 1] = check;
  out[count + 2] = ')';
  out[count + 3] = ' ';
  out[count + 4] = '\0';
}

// Upper bound on digits for the Postnet and MSI frame: "(", check digit, ")"
// and the space take four of the 255 characters.
inline constexpr size_t kMaxBracketDigits = kWorkStringMaxLength - 4;

}  // namespace barfont::numeric
