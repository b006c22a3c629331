// Numeric and postal FontStrings: Interleaved 2 of 5, Codabar, Postnet and
// MSI. Each encoder trims the input, drops without a word the characters its
// symbology cannot carry, and gives the empty text when its digits or its
// result would not fit in 255 characters.
#pragma once

#include "text/font_string_writer.h"

namespace barfont {

// The bytes of the frames, where the fonts draw them: Codabar's start and
// stop, and the bracket frame of Postnet and MSI.
inline constexpr char kCodabarStart = 'A';
inline constexpr char kCodabarStop = 'B';
inline constexpr char kBracketFrameStart = '(';
inline constexpr char kBracketFrameStop = ')';

// Byte 203, one character per digit pair, byte 204 and a space. An odd number
// of digits gets a "0" in front. The empty text above 254 digits.
const char* WriteI2of5(const char* input, char* fontString);

// As WriteI2of5 over the digits followed by a modulo 10 check digit (weights
// 3 and 1, 3 on the last digit); an even number of digits gets the "0" in
// front. The empty text above 253 digits.
const char* WriteI2of5Mod10(const char* input, char* fontString);

// "A", the digits and "$+-/.:" as they stand, "B" and a space; no check
// character. The empty text above 252 kept characters.
const char* WriteCodabar(const char* input, char* fontString);

// "(", the digits, the check digit of their plain sum, ")" and a space. The
// empty text above 251 digits.
const char* WritePostnet(const char* input, char* fontString);

// "(", the digits, the modulo 10 check digit, ")" and a space. Positions are
// counted from the left. The empty text above 251 digits.
const char* WriteMSI(const char* input, char* fontString);

}  // namespace barfont
