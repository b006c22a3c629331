// The rules every Code 128 FontString follows: one font byte per symbol
// character, the modulo 103 check character, and the frame around the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "text/work_string.h"

namespace barfont {

// Font bytes of the named characters (ISO/IEC 15417 values 99 to 106, each
// drawn at its value plus 100).
inline constexpr uint8_t kCode128CodeC = 199;
inline constexpr uint8_t kCode128CodeB = 200;
inline constexpr uint8_t kCode128CodeA = 201;
inline constexpr uint8_t kCode128Fnc1 = 202;
inline constexpr uint8_t kCode128StartA = 203;
inline constexpr uint8_t kCode128StartB = 204;
inline constexpr uint8_t kCode128StartC = 205;
inline constexpr uint8_t kCode128Stop = 206;

// A start character's value is its byte minus 100.
inline constexpr int32_t StartValueOf(uint8_t startByte) { return startByte - 100; }

// Start, check, stop and the closing space come on top of the data.
inline constexpr size_t kCode128MaxData = kWorkStringMaxLength - 4;
static_assert(kCode128MaxData == 251);

// Font byte of a symbol value 0 to 106: 194 for 0, the value plus 32 for 1
// to 94, the value plus 100 for 95 to 106. Never 0 in that range; 0 for a
// value outside it.
uint8_t Code128CharOf(int32_t value);

// Value a font byte stands for, by three tests in this order on a number
// that starts as the byte: below 135 subtract 32; then 194 becomes 0; then
// above 134 subtract 100. So the space also gives 0, bytes below 32 give
// negative values and 127 to 134 give 95 to 102.
int32_t Code128ValueOf(uint8_t byte);

// Tests 1 and 3 of Code128ValueOf without test 2: a byte 194 counts 94, not
// 0. The fixed sets A and B read their typed text this way.
int32_t Code128TypedValueOf(uint8_t byte);

// Check byte of the data values, weighted 1, 2, 3... after the start value:
// Code128CharOf of the sum modulo 103. A negative remainder, which only
// control characters typed into set A or B can cause, is taken into 0 to 102.
uint8_t Code128CheckChar(int32_t startValue, std::span<const int32_t> values);

// Writes start, data, check, stop and one space into `out`; the empty text
// when the data is longer than kCode128MaxData.
void Code128Frame(WorkString& out, uint8_t start, const char* data, size_t length,
                  uint8_t check);

}  // namespace barfont
