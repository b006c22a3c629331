// An encoder's trimmed input, read in place. The ring slots the two trims
// would take are observed by nobody once the encoder has returned, so the
// encoders find the trims' bounds in the input and take no slot.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "text/text.h"

namespace barfont {

// A part of a text: `length` characters from `text`, none of them NUL.
struct TrimmedInput {
  const char* text;
  size_t length;
};

// What TextTrimRight(TextTrimLeft(input)) gives: from the first non-space on,
// at most 256 characters, and of those up to the last non-space.
inline TrimmedInput TrimLeftThenRight(const char* input) {
  while (*input == ' ') ++input;
  size_t stop = strnlen(input, kTextMaxLength);
  while (stop > 0 && input[stop - 1] == ' ') --stop;
  return {input, stop};
}

// What TextTrimLeft(TextTrimRight(input)) gives: up to the last non-space, at
// most the first 256 characters, and of those from the first non-space on.
// When the cut at 256 falls before the last non-space, spaces at the cut stay.
inline TrimmedInput TrimRightThenLeft(const char* input) {
  size_t stop = std::strlen(input);
  while (stop > 0 && input[stop - 1] == ' ') --stop;
  const size_t kept = std::min<size_t>(stop, kTextMaxLength);
  size_t spaces = 0;
  while (spaces < kept && input[spaces] == ' ') ++spaces;
  return {input + spaces, kept - spaces};
}

}  // namespace barfont
