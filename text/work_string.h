// WorkString: an encoder's static buffer for one of its texts, 255
// characters and the NUL. Encoders read their WorkStrings byte by byte; by the
// walk rule this sees exactly what a TextMid walk would.
#pragma once

#include <cstddef>
#include <cstring>

#include "text/text.h"

namespace barfont {

inline constexpr size_t kWorkStringBytes = 256;
inline constexpr size_t kWorkStringMaxLength = kWorkStringBytes - 1;

using WorkString = char[kWorkStringBytes];

// Copies `text` into `work` and gives its length, or empties `work` and
// gives -1 when the text does not fit.
inline ptrdiff_t WorkStringAssign(WorkString& work, const char* text) {
  const size_t length = strnlen(text, kWorkStringBytes);
  if (length > kWorkStringMaxLength) {
    work[0] = '\0';
    return -1;
  }
  std::memcpy(work, text, length + 1);
  return static_cast<ptrdiff_t>(length);
}

// A trim's result: up to 256 characters, one more than a WorkString holds.
// Encoders that filter it keep it whole, so that no character is lost.
using TrimmedText = char[kTextSlotBytes];

// Copies a trim's result into `kept` and gives its length.
inline size_t KeepTrimmed(TrimmedText& kept, const char* trimmed) {
  const size_t length = strnlen(trimmed, kTextMaxLength);
  std::memcpy(kept, trimmed, length);
  kept[length] = '\0';
  return length;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline char ToUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace barfont
