// The USPS Intelligent Mail barcode (USPS-B-3200): a 20-digit tracking code
// and a routing ZIP code of 0, 5, 9 or 11 digits as 65 bars of four states,
// drawn in the font barfont Intelligent Mail (family imb).
#pragma once

#include <cstddef>
#include <string_view>

#include "text/encoding.h"

namespace barfont {

inline constexpr size_t kImbBars = 65;
inline constexpr size_t kImbTrackingDigits = 20;
inline constexpr size_t kImbMaxDigits = kImbTrackingDigits + 11;

// The bytes of the four bar states, as USPS writes them.
inline constexpr char kImbFull = 'F';
inline constexpr char kImbAscender = 'A';
inline constexpr char kImbDescender = 'D';
inline constexpr char kImbTracker = 'T';

// The text is the tracking code, 20 digits, then, after one or more spaces,
// the routing code: 5, 9 or 11 digits, a "-" allowed between them (ZIP+4 as
// 12345-6789); spaces at the ends are dropped. The FontString is a space
// (the left clear zone), the 65 bars as "F", "A", "D" and "T", and a space;
// a refusal for any other text or a second barcode ID digit above 4. The
// registry's row reads the routing code as a part of the text, so the
// option is not used.
Encoding EncodeImb(const char* input, const char* option);

// The 65 bars of `digits` (20 tracking digits then 0, 5, 9 or 11 routing
// digits, nothing else) into `bars`; false, writing nothing, for any other
// count or a second digit above 4.
bool ImbBars(std::string_view digits, char* bars);

// The inverse, as a scanner reads the bars: the tracking and routing digits
// into `digits` (kImbMaxDigits bytes at least), and their count; 0 where
// the 65 bars are no Intelligent Mail barcode (a character outside the
// tables, an odd last codeword, a frame check sequence that does not match).
size_t ImbDigits(std::string_view bars, char* digits);

}  // namespace barfont
