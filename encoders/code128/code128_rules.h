// The rules every Code 128 FontString follows: one font byte per symbol
// character, the modulo 103 check character, and the frame around the data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/work_string.h"

namespace barfont {

// Font bytes of the named characters (ISO/IEC 15417 values 98 to 106, each
// drawn at its value plus 100).
inline constexpr uint8_t kCode128Shift = 198;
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

namespace code128_detail {

// Symbol values 0 to 106 (ISO/IEC 15417 table 1) and the bytes at which the
// font draws them. Value 0 sits at 194, not at the space, and 95 upward at
// 195 upward, not at 127, so that no value falls on a control or
// non-printing byte.
inline constexpr int32_t kCode128Values = 107;

constexpr std::array<uint8_t, kCode128Values> MakeCode128FontBytes() {
  std::array<uint8_t, kCode128Values> bytes{};
  for (int32_t value = 0; value < kCode128Values; ++value) {
    const int32_t byte = value == 0 ? 194 : value <= 94 ? value + 32 : value + 100;
    bytes[static_cast<size_t>(value)] = static_cast<uint8_t>(byte);
  }
  return bytes;
}
inline constexpr std::array<uint8_t, kCode128Values> kCode128FontBytes = MakeCode128FontBytes();
static_assert(kCode128FontBytes.size() == 107);
static_assert(kCode128FontBytes[0] == 194 && kCode128FontBytes[1] == '!' &&
              kCode128FontBytes[94] == '~');
static_assert(kCode128FontBytes[95] == 195 && kCode128FontBytes[102] == kCode128Fnc1 &&
              kCode128FontBytes[106] == kCode128Stop);

constexpr int32_t LowBytesDown(int32_t number) { return number < 135 ? number - 32 : number; }
constexpr int32_t ZeroAt194(int32_t number) { return number == 194 ? 0 : number; }
constexpr int32_t HighBytesDown(int32_t number) { return number > 134 ? number - 100 : number; }

constexpr int32_t ValueOf(uint8_t byte) { return HighBytesDown(ZeroAt194(LowBytesDown(byte))); }

constexpr bool ReadsBackEveryValue() {
  for (int32_t value = 0; value < kCode128Values; ++value)
    if (ValueOf(kCode128FontBytes[static_cast<size_t>(value)]) != value) return false;
  return true;
}
static_assert(ReadsBackEveryValue());

}  // namespace code128_detail

// Font byte of a symbol value 0 to 106: 194 for 0, the value plus 32 for 1
// to 94, the value plus 100 for 95 to 106. Never 0 in that range; 0 for a
// value outside it.
constexpr uint8_t Code128FontByte(int32_t value) {
  if (value < 0 || value >= code128_detail::kCode128Values) return 0;
  return code128_detail::kCode128FontBytes[static_cast<size_t>(value)];
}

// Value a font byte stands for, by three tests in this order on a number
// that starts as the byte: below 135 subtract 32; then 194 becomes 0; then
// above 134 subtract 100. So the space also gives 0, bytes below 32 give
// negative values and 127 to 134 give 95 to 102.
constexpr int32_t Code128ValueOf(uint8_t byte) { return code128_detail::ValueOf(byte); }

// Tests 1 and 3 of Code128ValueOf without test 2: a byte 194 counts 94, not
// 0. The fixed sets A and B read their typed text this way.
constexpr int32_t Code128TypedValueOf(uint8_t byte) {
  return code128_detail::HighBytesDown(code128_detail::LowBytesDown(byte));
}

// Check byte of the weighted sum of the data values (weighted 1, 2, 3...
// after the start value, which is included): Code128FontByte of the sum modulo
// 103, the symbol check character of ISO/IEC 15417. A negative remainder,
// which only control characters typed into set A or B can cause, is taken
// into 0 to 102.
inline uint8_t Code128CheckFontByte(int32_t sum) {
  constexpr int32_t kModulus = 103;
  int32_t remainder = sum % kModulus;
  if (remainder < 0) remainder += kModulus;
  return Code128FontByte(remainder);
}

// Writes start, check, stop (value 106) and one space around the `length`
// data bytes that already stand in `out` from its second byte on; `length`
// is at most kCode128MaxData.
inline void Code128FrameInPlace(char* out, uint8_t start, size_t length, uint8_t check) {
  out[0] = static_cast<char>(start);
  out[length + 1] = static_cast<char>(check);
  out[length + 2] = static_cast<char>(kCode128Stop);
  out[length + 3] = ' ';
  out[length + 4] = '\0';
}

}  // namespace barfont
