// ITF-14 (GS1, ISO/IEC 16390): a GTIN-14 as an Interleaved 2 of 5 symbol of
// seven digit pairs, drawn with bearer bars in the font barfont ITF-14 (family
// itf14; the font barfont ITF-14 Frame, family itf14frame, draws the same
// FontString with the full bearer frame).
#pragma once

#include "text/encoding.h"

namespace barfont {

// The digits of a GTIN-14: 13 and the check digit computed, or 14 whose last
// digit is checked. " ", "-", "." and "/" may stand between them. The
// FontString is byte 203 (the left quiet zone and start), the seven pair
// bytes of the Interleaved 2 of 5 font's code, and byte 204 (stop and right
// quiet zone), and it carries the GTIN-14, check digit included; a refusal
// with the reason for any other text. It takes no option.
Encoding EncodeItf14(const char* input, const char* option);

}  // namespace barfont
