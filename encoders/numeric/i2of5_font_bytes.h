// The bytes of Interleaved 2 of 5 FontStrings: one per digit pair, the start
// and the stop. The encoders write them and the font holds its glyphs at them.
#pragma once

#include <array>

namespace barfont {

inline constexpr char kI2of5Start = static_cast<char>(203);
inline constexpr char kI2of5Stop = static_cast<char>(204);

namespace i2of5_detail {

// Pairs 00 to 93 at "!" (33) to "~" (126), 94 to 99 at 197 to 202, past the
// codes 127 to 196 the font leaves unused.
inline constexpr int kFirstHighPair = 94;
inline constexpr int kLowOffset = 33;
inline constexpr int kHighOffset = 197 - kFirstHighPair;
static_assert(kFirstHighPair - 1 + kLowOffset == 126);
static_assert(99 + kHighOffset == 202);

constexpr std::array<char, 100> MakePairFontBytes() {
  std::array<char, 100> bytes{};
  for (int pair = 0; pair < 100; ++pair)
    bytes[static_cast<size_t>(pair)] =
        static_cast<char>(pair + (pair < kFirstHighPair ? kLowOffset : kHighOffset));
  return bytes;
}

}  // namespace i2of5_detail

// The byte of each digit pair 00 to 99, by its value.
inline constexpr std::array<char, 100> kI2of5PairFontBytes = i2of5_detail::MakePairFontBytes();
static_assert(kI2of5PairFontBytes[93] == '~' && kI2of5PairFontBytes[99] == static_cast<char>(202));

}  // namespace barfont
