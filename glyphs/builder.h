// Compile-time construction of glyphs from the patterns as symbology
// standards write them: a sequence of element widths, alternately bar and
// space.
#pragma once

#include <string_view>

#include "glyphs/glyphs.h"

namespace barfont::glyphs {

enum class FirstElement { kBar, kSpace };

struct Pattern {
  std::string_view elements;  // '1'..'9' modules, 'n' narrow, 'w' wide
  FirstElement first = FirstElement::kBar;
  int wide = 0;    // modules of a 'w'
  int narrow = 1;  // modules of an 'n'
};

struct Layout {
  int lead = 0;   // blank modules before the pattern
  int trail = 0;  // blank modules after it
  Height height = Height::kFull;
  char text = 0;
  Symbol symbol = {};
};

constexpr int ElementWidth(char element, int wide, int narrow = 1) {
  return element == 'n' ? narrow : element == 'w' ? wide : element - '0';
}

constexpr Glyph MakeGlyph(int code, const Pattern& pattern, const Layout& layout) {
  Glyph glyph{};
  glyph.code = static_cast<uint8_t>(code);
  glyph.text = layout.text;
  glyph.symbol = layout.symbol;
  int x = layout.lead;
  bool bar = pattern.first == FirstElement::kBar;
  for (char element : pattern.elements) {
    const int width = ElementWidth(element, pattern.wide, pattern.narrow);
    if (bar)
      glyph.bars[glyph.barCount++] = {static_cast<uint8_t>(x), static_cast<uint8_t>(width),
                                      layout.height};
    x += width;
    bar = !bar;
  }
  glyph.advance = static_cast<uint8_t>(x + layout.trail);
  return glyph;
}

// What a symbol character of `value` stands for.
constexpr Symbol Data(int value, char numberSet = 0) {
  return {Role::kData, static_cast<uint8_t>(value), numberSet};
}
constexpr Symbol Marker(Role role, int value = 0) { return {role, static_cast<uint8_t>(value), 0}; }

// A glyph with no bars: a quiet zone, or a readable digit.
constexpr Glyph BlankGlyph(int code, int advance, char text = 0) {
  return MakeGlyph(code, {}, {.lead = advance, .text = text});
}

constexpr int WidthOf(std::string_view elements, int wide = 0, int narrow = 1) {
  int width = 0;
  for (char element : elements) width += ElementWidth(element, wide, narrow);
  return width;
}

// Tables are written in the order of the standards; fonts and dumps list
// glyphs by code.
template <size_t N>
constexpr std::array<Glyph, N> SortedByCode(std::array<Glyph, N> glyphs) {
  for (size_t i = 1; i < N; ++i)
    for (size_t j = i; j > 0 && glyphs[j - 1].code > glyphs[j].code; --j) {
      const Glyph moved = glyphs[j];
      glyphs[j] = glyphs[j - 1];
      glyphs[j - 1] = moved;
    }
  return glyphs;
}

template <size_t N>
constexpr bool CodesDistinct(const std::array<Glyph, N>& sorted) {
  for (size_t i = 1; i < N; ++i)
    if (sorted[i - 1].code == sorted[i].code) return false;
  return true;
}

template <size_t N>
constexpr int AdvanceOf(const std::array<Glyph, N>& glyphs, int code) {
  for (const Glyph& glyph : glyphs)
    if (glyph.code == code) return glyph.advance;
  return -1;
}

}  // namespace barfont::glyphs
