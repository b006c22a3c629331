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

// `text` without its spaces at either end; the empty text at `text` itself
// when it is all spaces.
constexpr std::string_view TrimSpaces(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  size_t first = 0;
  while (first < end && text[first] == ' ') ++first;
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
  const std::string_view kept = TrimSpaces({input, strnlen(input, kTrimmedMaxLength)});
  return {kept.data(), kept.size()};
}

// Up to the last non-space, at most the first 256 characters, and of those
// from the first non-space on. When the cut at 256 falls before the last
// non-space, spaces at the cut stay.
inline TrimmedInput TrimRightThenLeft(const char* input) {
  const std::string_view kept = TrimSpaces(input);
  const auto offset = static_cast<size_t>(kept.data() - input);
  const size_t stop = std::min(offset + kept.size(), kTrimmedMaxLength);
  const size_t spaces = std::min(offset, stop);
  return {input + spaces, stop - spaces};
}

// The `length` characters at `text`, trimmed of spaces at both ends, leave
// something, and all of it digits.
constexpr bool IsTrimmedDigits(const char* text, size_t length) {
  const std::string_view kept = TrimSpaces({text, length});
  return !kept.empty() && std::all_of(kept.begin(), kept.end(), IsDigit);
}

}  // namespace barfont
