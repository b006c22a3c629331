// Code 128 FontStrings: a start character, one byte per data symbol, the
// modulo 103 check character, the stop character and a closing space. The
// bytes of the symbol values are those of code128_rules.h.
#pragma once

#include "text/font_string_writer.h"

namespace barfont {

// Chooses the sets itself over the untrimmed input: set C for digit pairs,
// set A for control characters, set B for every other printable character,
// and FNC1 for byte 202. Byte 31 and bytes 127 to 255 but 202 are left out,
// though Code 128 carries them (see code128_auto.cpp). The empty text when
// the data would exceed 251 bytes.
const char* WriteCode128Auto(const char* input, char* fontString);

// The trimmed text as the data bytes themselves, an inner space drawn as
// byte 194. The empty text for a trimmed text over 251 characters.
const char* WriteCode128A(const char* input, char* fontString);
const char* WriteCode128B(const char* input, char* fontString);

// The digits of the trimmed text, padded with a trailing "0" to an even
// count, as pairs. The empty text for more than 254 digits, padding included.
const char* WriteCode128C(const char* input, char* fontString);

}  // namespace barfont
