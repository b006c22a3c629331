// Code 39 FontStrings: the text framed by the start/stop character "!" and a
// closing space, with the space drawn by "=".
#pragma once

namespace barfont {

// Passes every character through (upper-cased, space as "="). The empty text
// when the trimmed input holds more than 252 characters.
const char* EncodeCode39(const char* input);

// Keeps only the 43 characters of Code 39 and adds the modulo 43 check
// character before the stop. The empty text when more than 251 characters
// are kept.
const char* EncodeCode39Mod43(const char* input);

}  // namespace barfont
