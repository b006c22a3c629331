// The trimming of an encoder's input: the part of the text between its
// leading and its trailing spaces, found in place. Only code 32 counts as a
// space.
//
// A trim keeps at most 256 characters: the first trim cuts what it keeps to
// 256 and the second trims that. The host never passes more than 255 bytes,
// so for its texts the cut only shows after leading spaces; each encoder
// judges its own length limit on what the trims keep.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace barfont {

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
  size_t stop = strnlen(input, kTrimmedMaxLength);
  while (stop > 0 && input[stop - 1] == ' ') --stop;
  return {input, stop};
}

// Up to the last non-space, at most the first 256 characters, and of those
// from the first non-space on. When the cut at 256 falls before the last
// non-space, spaces at the cut stay.
inline TrimmedInput TrimRightThenLeft(const char* input) {
  size_t stop = std::strlen(input);
  while (stop > 0 && input[stop - 1] == ' ') --stop;
  const size_t kept = std::min(stop, kTrimmedMaxLength);
  size_t spaces = 0;
  while (spaces < kept && input[spaces] == ' ') ++spaces;
  return {input + spaces, kept - spaces};
}

}  // namespace barfont
