// Code 39 FontStrings: the text framed by the start/stop character "!" and a
// closing space, with the space drawn by "=".
#pragma once

#include "text/font_string_writer.h"

namespace barfont {

// The bytes of the frame and of the space, where the font draws them.
inline constexpr char kCode39StartStop = '!';
inline constexpr char kCode39Space = '=';

// Passes every character through (upper-cased, space as "="). The empty text
// when the trimmed input holds more than 252 characters.
const char* WriteCode39(const char* input, char* fontString);

// Keeps only the 43 characters of Code 39 and adds the modulo 43 check
// character before the stop. The empty text when more than 251 characters
// are kept.
const char* WriteCode39Mod43(const char* input, char* fontString);

}  // namespace barfont
