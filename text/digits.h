// The digits of a text, kept in order: the filter of every encoder that
// carries digits only, and drops whatever else the text holds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/ascii.h"

namespace barfont {

// Writes the digits of the `length` characters at `text` to `digits` and
// gives their count, adding their values to `sum`; or, when there are more
// than `limit` of them, empties `digits` and gives -1. `digits` holds
// `limit` + 1 bytes. A refused text leaves its first `limit` digits and its
// last character behind the empty text, as the legacy writers always have
// in the host's buffer.
inline ptrdiff_t KeepDigits(const char* text, size_t length, char* digits, size_t limit,
                            int32_t& sum) {
  size_t count = 0;
  for (size_t i = 0; i < length; ++i) {
    if (!IsDigit(text[i])) continue;
    if (count < limit) digits[count] = text[i];
    ++count;
    sum += text[i] - '0';
  }
  if (count > limit) {
    digits[limit] = text[length - 1];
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

}  // namespace barfont
