// The bars behind every character position of the barcode fonts: for each
// font family, the glyph at each byte a FontString can hold, as bars on a grid
// of modules (the narrowest bar or space of the symbology). The SVG preview,
// the scan test and the font build all draw from these tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace barfont::glyphs {

// How tall a bar stands; the family gives the heights in modules.
enum class Height : uint8_t {
  kFull,   // a plain bar
  kGuard,  // EAN/UPC guard bar, reaching down beside the readable digits
  kTall,   // Postnet full bar
  kShort,  // Postnet half bar
  kUpper,  // matrix: the top module row of a glyph's two
  kLower,  // matrix: the bottom one
  // The Intelligent Mail states: the tracker (the middle band), the
  // ascender (tracker and above) and the descender (tracker and below); the
  // full bar is kFull.
  kTracker,
  kAscender,
  kDescender,
  kFrame,  // ITF-14 vertical bearer: the full height, bearers included
};

struct Bar {
  uint8_t x;      // modules from the glyph's left edge
  uint8_t width;  // modules
  Height height;
};

// Code 39 characters have 5 bars, the most of any glyph.
inline constexpr size_t kMaxBars = 5;

// What a glyph stands for in its symbology, as a scanner sees it.
enum class Role : uint8_t {
  kBlank,  // no symbol: a quiet zone or a readable digit
  kData,   // a symbol character
  kStart,
  kStop,
  kStartStop,       // opens and closes the symbol: Code 39 "*", the EAN/UPC outer guard
  kCentreGuard,     // EAN/UPC
  kAddOnStart,      // EAN/UPC add-on
  kAddOnSeparator,  // between the add-on's digits
};

// The no-break space, drawn in every family as the family's closing space:
// the extension ends its FontStrings with it in place of the space, which
// Calc's .xlsx import and the TRIM function take off the end of a text.
inline constexpr uint8_t kNoBreakSpace = 0xA0;

struct Symbol {
  Role role = Role::kBlank;
  // Code 39 and Codabar: the character. Code 128: the symbol value, 0 to
  // 106. Interleaved 2 of 5: the digit pair, 0 to 99. Postnet, MSI, EAN/UPC:
  // the digit.
  uint8_t value = 0;
  char numberSet = 0;  // EAN/UPC digits: 'A', 'B' or 'C' (ISO/IEC 15420)
};

struct Glyph {
  uint8_t code;     // the byte at which the font holds the glyph
  uint8_t advance;  // modules, blank ones included
  uint8_t barCount;
  std::array<Bar, kMaxBars> bars;
  char text;  // readable digit drawn with the glyph, or 0
  Symbol symbol;

  constexpr std::span<const Bar> Bars() const { return {bars.data(), barCount}; }
};

struct SymbolTable;  // glyphs/symbol_table.h

struct Family {
  std::string_view id;  // names the family to --glyphs and the font build (BARFONT_FAMILIES)
  std::string_view fontName;
  // Heights in modules. A full bar stands on top of the text area; guard bars
  // reach down from the same top; Postnet bars stand on the baseline.
  // Families without guards, Postnet bars or readable digits leave the
  // other heights at their defaults.
  int barHeight;
  int guardHeight = barHeight;
  int tallHeight = 0;
  int shortHeight = 0;
  int textHeight = 0;
  // ITF-14: the bearer bars above and below the bars, across every glyph.
  int bearerHeight = 0;
  // Intelligent Mail: the tracker's bottom and top above the baseline.
  int trackerBottom = 0;
  int trackerTop = 0;
  // Blank modules the symbology asks for before the first bar and after the
  // last one.
  int leadingQuietZone;
  int trailingQuietZone;
  double moduleMm;                // printed width of a module: the preview's scale
  std::span<const Glyph> glyphs;  // ordered by code
  const SymbolTable* symbols;     // the glyphs by byte, made from them (MakeSymbolTable)
  // A 2D family: a FontString is lines of glyphs joined with LF, each line
  // barHeight module rows, one under the other, and the font's line height is
  // its em.
  bool stacked = false;
};

std::span<const Family* const> Families();

// By id (code39 ...), or nullptr.
const Family* FindFamily(std::string_view id);

// The glyph at that byte, or nullptr where the font has none.
const Glyph* FindGlyph(const Family& family, uint8_t code);

// The family as the font build reads it: one JSON document.
std::string GlyphsJson(const Family& family);

// The barcode that `fontString` draws in the family's font, as an SVG
// document at the family's module width. Where the FontString itself holds less
// blank than the symbology's quiet zone, the page adds the rest. A byte
// without a glyph is drawn as an empty red box 8 modules wide, so that it
// shows.
std::string SvgOf(const Family& family, std::string_view fontString);

}  // namespace barfont::glyphs
