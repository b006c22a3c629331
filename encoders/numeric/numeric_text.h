// Helpers shared by the numeric encoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text/text.h"
#include "text/work_string.h"

namespace barfont::numeric {

// Appends the digits of `text` to `digits` and gives their count, or empties
// `digits` and gives -1 when there are more than `limit` of them.
inline ptrdiff_t KeepDigits(const char* text, size_t length, WorkString& digits,
                            size_t limit) {
  size_t count = 0;
  for (size_t i = 0; i < length; ++i) {
    if (!IsDigit(text[i])) continue;
    if (count == limit || count == kWorkStringMaxLength) {
      digits[0] = '\0';
      return -1;
    }
    digits[count++] = text[i];
  }
  digits[count] = '\0';
  return static_cast<ptrdiff_t>(count);
}

// The modulo 10 check digit of a sum that is zero or more.
inline char ModTenCheckDigit(int32_t sum) {
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Writes "(", `digits`, `check`, ")" and a space: the Postnet and MSI frame.
// `count` is at most 251.
inline void WriteBracketFrame(WorkString& out, const char* digits, size_t count, char check) {
  out[0] = '(';
  std::memcpy(out + 1, digits, count);
  out[count + 1] = check;
  out[count + 2] = ')';
  out[count + 3] = ' ';
  out[count + 4] = '\0';
}

// Upper bound on digits for the Postnet and MSI frame: "(", check digit, ")"
// and the space take four of the 255 characters.
inline constexpr size_t kMaxBracketDigits = kWorkStringMaxLength - 4;

}  // namespace barfont::numeric
