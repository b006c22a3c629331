// What a scanner reads from the barcode a FontString draws: each byte through
// its family's glyph to the symbol it stands for, and the symbols to the
// characters a scanner reports, check characters as scanners report them
// (Code 128's left out, the others kept; Codabar's start and stop kept).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "glyphs/glyphs.h"

namespace barfont::glyphs {

// Code 128 set C gives two digits for each of at most 251 symbols of a cell's
// FontString. A longer reading, from a longer FontString, is refused as
// kNotWhole.
inline constexpr size_t kMaxReading = 512;

enum class ReadProblem : uint8_t {
  kNone,
  kNoGlyph,   // a byte the font has no glyph for
  kNotWhole,  // the glyphs make no whole symbol (a part, or a stop inside), or too long a text
};

struct Reading {
  ReadProblem problem = ReadProblem::kNone;
  uint8_t byte = 0;       // kNoGlyph: the first byte without a glyph
  size_t mainLength = 0;  // the main symbol's text; an EAN/UPC add-on follows after a space
  size_t length = 0;
  char text[kMaxReading];

  std::string_view Text() const { return {text, length}; }
  std::string_view Main() const { return {text, mainLength}; }
  std::string_view AddOn() const {
    return mainLength < length ? std::string_view(text + mainLength + 1, length - mainLength - 1)
                               : std::string_view();
  }
};

// Reads `fontString`, of any length, as the family's font draws it; writes
// nothing past `reading.text`. Allocates nothing.
void Read(const Family& family, std::string_view fontString, Reading& reading);

}  // namespace barfont::glyphs
