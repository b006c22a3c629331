// WorkString: an encoder's static buffer for one of its texts, 255
// characters and the NUL, and the small text helpers the encoders share.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace barfont {

inline constexpr size_t kWorkStringBytes = 256;
inline constexpr size_t kWorkStringMaxLength = kWorkStringBytes - 1;

using WorkString = char[kWorkStringBytes];

// Copies `count` bytes, N <= count <= 2N, as two overlapping N-byte moves.
template <size_t N>
inline void CopyOverlapping(char* to, const char* from, size_t count) {
  char head[N], tail[N];
  std::memcpy(head, from, N);
  std::memcpy(tail, from + count - N, N);
  std::memcpy(to, head, N);
  std::memcpy(to + count - N, tail, N);
}

// memcpy for the short texts most calls see, without a library call: up to
// 32 bytes as two overlapping fixed-size copies, which the compiler writes as
// plain moves.
inline void CopyText(char* to, const char* from, size_t count) {
  if (count > 32) {
    std::memcpy(to, from, count);
  } else if (count >= 16) {
    CopyOverlapping<16>(to, from, count);
  } else if (count >= 8) {
    CopyOverlapping<8>(to, from, count);
  } else if (count >= 4) {
    CopyOverlapping<4>(to, from, count);
  } else if (count > 0) {
    const char first = from[0], middle = from[count / 2], last = from[count - 1];
    to[0] = first;
    to[count / 2] = middle;
    to[count - 1] = last;
  }
}

// An encoder writes its FontString, at most 255 characters and the NUL,
// into a buffer of kWorkStringBytes: the host's result, straight from the
// entry point, or (EncodeX) a WorkString of its own, valid until the same
// encoder runs again.
using FontStringWriter = const char* (*)(const char* input, char* fontString);

template <FontStringWriter write>
const char* InOwnStorage(const char* input) {
  static WorkString fontString;
  return write(input, fontString);
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Gives `write(length)`, with `length` as a compile-time constant when it is
// kFull, so that the loops of `write` over a full symbol unroll.
template <size_t kFull, typename Write>
inline auto WithFullLength(size_t length, Write write) {
  return length == kFull ? write(std::integral_constant<size_t, kFull>{}) : write(length);
}

// The `length` characters at `text`, trimmed of spaces at both ends, leave
// something, and all of it digits.
inline bool IsTrimmedDigits(const char* text, size_t length) {
  size_t first = 0;
  while (first < length && text[first] == ' ') ++first;
  while (length > first && text[length - 1] == ' ') --length;
  if (first == length) return false;
  for (size_t i = first; i < length; ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

constexpr char ToUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equal but for the case of "a" to "z", as the names of functions are
// matched.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
  return true;
}

}  // namespace barfont
