// The trimming of input: the part of a text between its leading and its
// trailing spaces, found in place. Only code 32 counts as a space.
//
// The encoders trim in one of two orders, each keeping at most 256
// characters: the first trim cuts what it keeps to 256 and the second trims
// that. The host never passes more than 255 bytes, so for its texts the cut
// only shows after leading spaces; each encoder judges its own length limit
// on what the trims keep.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/ascii.h"

namespace barfont {

// The trimming itself, on `length` characters at `text`: how many are left
// without the spaces at the end, and how many spaces open them.
constexpr size_t WithoutTrailingSpaces(const char* text, size_t length) {
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}
constexpr size_t LeadingSpaces(const char* text, size_t length) {
  size_t spaces = 0;
  while (spaces < length && text[spaces] == ' ') ++spaces;
  return spaces;
}

// `text` without its spaces at either end; the empty text at `text` itself
// when it is all spaces.
constexpr std::string_view TrimSpaces(std::string_view text) {
  const size_t end = WithoutTrailingSpaces(text.data(), text.size());
  const size_t first = LeadingSpaces(text.data(), end);
  return {text.data() + first, end - first};
}

inline constexpr size_t kTrimmedMaxLength = 256;

// A part of a text: `length` characters from `text`, none of them NUL.
struct TrimmedInput {
  const char* text;
  size_t length;
};

// From the first non-space on, at most 256 characters, and of those up to
// the last non-space.
inline TrimmedInput TrimLeftThenRight(const char* input) {
  while (*input == ' ') ++input;
  return {input, WithoutTrailingSpaces(input, strnlen(input, kTrimmedMaxLength))};
}

// Up to the last non-space, at most the first 256 characters, and of those
// from the first non-space on. When the cut at 256 falls before the last
// non-space, spaces at the cut stay.
inline TrimmedInput TrimRightThenLeft(const char* input) {
  const size_t kept = std::min(WithoutTrailingSpaces(input, std::strlen(input)), kTrimmedMaxLength);
  const size_t spaces = LeadingSpaces(input, kept);
  return {input + spaces, kept - spaces};
}

// The `length` characters at `text`, trimmed of spaces at both ends, leave
// something, and all of it digits.
constexpr bool IsTrimmedDigits(const char* text, size_t length) {
  const size_t end = WithoutTrailingSpaces(text, length);
  const size_t first = LeadingSpaces(text, end);
  if (first == end) return false;
  for (size_t i = first; i < end; ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

}  // namespace barfont
