// The tables of the Intelligent Mail barcode (USPS-B-3200): the 13-bit
// characters that carry the codewords and the bar each of their bits goes to.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace barfont::imb_tables {

constexpr unsigned Reversed13(unsigned value) {
  unsigned reversed = 0;
  for (int bit = 0; bit < 13; ++bit) reversed |= ((value >> bit) & 1u) << (12 - bit);
  return reversed;
}

// The characters of `ones` bits set out of 13, in the order of USPS-B-3200's
// tables of the 5 of 13 and 2 of 13 characters: each with its mirror image
// in turn, in ascending order, and those that are their own mirror image
// from the end backwards.
template <size_t N>
constexpr std::array<uint16_t, N> NOf13(int ones) {
  std::array<uint16_t, N> table{};
  size_t lower = 0, upper = N - 1;
  for (unsigned value = 0; value < 8192; ++value) {
    if (std::popcount(value) != ones) continue;
    const unsigned reversed = Reversed13(value);
    if (reversed < value) continue;
    if (reversed == value) {
      table[upper--] = static_cast<uint16_t>(value);
    } else {
      table[lower++] = static_cast<uint16_t>(value);
      table[lower++] = static_cast<uint16_t>(reversed);
    }
  }
  return table;
}

inline constexpr size_t kFiveOf13Count = 1287;  // 13 choose 5
inline constexpr size_t kTwoOf13Count = 78;     // 13 choose 2
inline constexpr std::array<uint16_t, kFiveOf13Count> kFiveOf13 = NOf13<kFiveOf13Count>(5);
inline constexpr std::array<uint16_t, kTwoOf13Count> kTwoOf13 = NOf13<kTwoOf13Count>(2);
static_assert(kFiveOf13[0] == 0x001F && kFiveOf13[1] == 0x1F00);
static_assert(kTwoOf13[0] == 0x0003 && kTwoOf13[1] == 0x1800 && kTwoOf13[77] == 0x00A0);

// USPS-B-3200's table of bars to characters, read the other way round:
// character i's bit j goes to kBarOfBit[13 * i + j], 1-based, where 1 to 65
// are the descenders of bars 1 to 65 and 66 to 130 their ascenders.
inline constexpr std::array<uint8_t, 130> kBarOfBit = {
    67,  6,   78,  16,  86, 95,  34,  40,  45,  113, 117, 121, 62, 87, 18,  104, 41, 76, 57,
    119, 115, 72,  97,  2,  127, 26,  105, 35,  122, 52,  114, 7,  24, 82,  68,  63, 94, 44,
    77,  112, 70,  100, 39, 30,  107, 15,  125, 85,  10,  65,  54, 88, 20,  106, 46, 66, 8,
    116, 29,  61,  99,  80, 90,  37,  123, 51,  25,  84,  129, 56, 4,  109, 96,  28, 36, 47,
    11,  71,  33,  102, 21, 9,   17,  49,  124, 79,  64,  91,  42, 69, 53,  60,  14, 1,  27,
    103, 126, 75,  89,  50, 120, 19,  32,  110, 92,  111, 130, 59, 31, 12,  81,  43, 55, 5,
    74,  22,  101, 128, 58, 118, 48,  108, 38,  98,  93,  23,  83, 13, 73,  3,
};

constexpr bool EachBarOnce() {
  std::array<bool, 130> seen{};
  for (const uint8_t bar : kBarOfBit) {
    if (bar < 1 || bar > 130 || seen[bar - 1u]) return false;
    seen[bar - 1u] = true;
  }
  return true;
}
static_assert(EachBarOnce());

// Each 13-bit character's codeword and whether it stands inverted, for the
// reading: kNone where no codeword gives it.
struct Codeword {
  static constexpr uint16_t kNone = 0xFFFF;
  uint16_t value = kNone;
  bool inverted = false;
};

constexpr std::array<Codeword, 8192> MakeCodewords() {
  std::array<Codeword, 8192> codewords{};
  for (size_t i = 0; i < kFiveOf13Count; ++i) {
    codewords[kFiveOf13[i]] = {static_cast<uint16_t>(i), false};
    codewords[kFiveOf13[i] ^ 0x1FFFu] = {static_cast<uint16_t>(i), true};
  }
  for (size_t i = 0; i < kTwoOf13Count; ++i) {
    codewords[kTwoOf13[i]] = {static_cast<uint16_t>(kFiveOf13Count + i), false};
    codewords[kTwoOf13[i] ^ 0x1FFFu] = {static_cast<uint16_t>(kFiveOf13Count + i), true};
  }
  return codewords;
}

}  // namespace barfont::imb_tables
