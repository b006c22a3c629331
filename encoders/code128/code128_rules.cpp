#include "encoders/code128/code128_rules.h"

#include <array>
#include <cstring>

namespace barfont {
namespace {

// Symbol values 0 to 106 (ISO/IEC 15417 table 1) and the bytes at which the
// font draws them. Value 0 sits at 194, not at the space, and 95 upward at
// 195 upward, not at 127, so that no value falls on a control or
// non-printing byte.
constexpr int32_t kCode128Values = 107;

constexpr std::array<uint8_t, kCode128Values> MakeFontBytes() {
  std::array<uint8_t, kCode128Values> bytes{};
  for (int32_t value = 0; value < kCode128Values; ++value) {
    const int32_t byte = value == 0 ? 194 : value <= 94 ? value + 32 : value + 100;
    bytes[static_cast<size_t>(value)] = static_cast<uint8_t>(byte);
  }
  return bytes;
}
constexpr std::array<uint8_t, kCode128Values> kFontByteOf = MakeFontBytes();
static_assert(kFontByteOf.size() == 107);
static_assert(kFontByteOf[0] == 194 && kFontByteOf[1] == '!' && kFontByteOf[94] == '~');
static_assert(kFontByteOf[95] == 195 && kFontByteOf[102] == kCode128Fnc1 &&
              kFontByteOf[106] == kCode128Stop);

constexpr int32_t LowBytesDown(int32_t number) { return number < 135 ? number - 32 : number; }
constexpr int32_t ZeroAt194(int32_t number) { return number == 194 ? 0 : number; }
constexpr int32_t HighBytesDown(int32_t number) { return number > 134 ? number - 100 : number; }

constexpr int32_t ValueOf(uint8_t byte) { return HighBytesDown(ZeroAt194(LowBytesDown(byte))); }

constexpr bool ReadsBackEveryValue() {
  for (int32_t value = 0; value < kCode128Values; ++value)
    if (ValueOf(kFontByteOf[static_cast<size_t>(value)]) != value) return false;
  return true;
}
static_assert(ReadsBackEveryValue());

constexpr int32_t kModulus = 103;

}  // namespace

uint8_t Code128CharOf(int32_t value) {
  if (value < 0 || value >= kCode128Values) return 0;
  return kFontByteOf[static_cast<size_t>(value)];
}

int32_t Code128ValueOf(uint8_t byte) { return ValueOf(byte); }

int32_t Code128TypedValueOf(uint8_t byte) { return HighBytesDown(LowBytesDown(byte)); }

uint8_t Code128CheckChar(int32_t startValue, std::span<const int32_t> values) {
  int32_t sum = startValue;
  int32_t weight = 1;
  for (const int32_t value : values) sum += value * weight++;
  int32_t remainder = sum % kModulus;
  if (remainder < 0) remainder += kModulus;
  return Code128CharOf(remainder);
}

void Code128Frame(WorkString& out, uint8_t start, const char* data, size_t length,
                  uint8_t check) {
  out[0] = '\0';
  if (length > kCode128MaxData) return;
  size_t at = 0;
  out[at++] = static_cast<char>(start);
  std::memcpy(out + at, data, length);
  at += length;
  out[at++] = static_cast<char>(check);
  out[at++] = static_cast<char>(kCode128Stop);
  out[at++] = ' ';
  out[at] = '\0';
}

}  // namespace barfont
