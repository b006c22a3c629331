// The narrow and wide elements of Interleaved 2 of 5 (ISO/IEC 16390), which
// the Interleaved 2 of 5 and ITF-14 fonts draw at their own ratios.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace barfont::glyphs::i2of5_elements {

// Narrow and wide elements of each digit, by value; two of five are wide.
inline constexpr std::string_view kDigits[] = {
    "nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw", "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn",
};
static_assert(std::size(kDigits) == 10);

// A pair's ten elements: the first digit's bars between the second's spaces.
constexpr std::array<char, 10> Interleave(int pair) {
  std::array<char, 10> elements{};
  for (size_t i = 0; i < 5; ++i) {
    elements[2 * i] = kDigits[pair / 10][i];
    elements[2 * i + 1] = kDigits[pair % 10][i];
  }
  return elements;
}

constexpr std::array<std::array<char, 10>, 100> Pairs() {
  std::array<std::array<char, 10>, 100> pairs{};
  for (int pair = 0; pair < 100; ++pair) pairs[static_cast<size_t>(pair)] = Interleave(pair);
  return pairs;
}
inline constexpr std::array<std::array<char, 10>, 100> kPairs = Pairs();

}  // namespace barfont::glyphs::i2of5_elements
