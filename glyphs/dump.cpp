/*
 * Turns one family into the JSON text the font build reads, by appending to a single string from
 * the opening brace to the closing one. The family's names and measures come first, then its
 * glyphs in table order, each with its bars. No JSON library takes part, so every piece of code
 * here places its own commas and quotes.
 */
#include <string>

#include "glyphs/glyphs.h"

namespace barfont::glyphs {
namespace {

std::string_view NameOf(Height height) {
  switch (height) {
    case Height::kFull: return "full";
    case Height::kGuard: return "guard";
    case Height::kTall: return "tall";
    case Height::kShort: return "short";
    case Height::kUpper: return "upper";
    case Height::kLower: return "lower";
    case Height::kTracker: return "tracker";
    case Height::kAscender: return "ascender";
    case Height::kDescender: return "descender";
    case Height::kFrame: return "frame";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new Height lacks a name.
  return "full";
}

// Ends in a comma, so another member must follow each call; "stacked" and "glyphs" close the
// object.
void Field(std::string& out, std::string_view name, int value) {
  out += "  \"" + std::string(name) + "\": " + std::to_string(value) + ",\n";
}

}  // namespace

std::string GlyphsJson(const Family& family) {
  std::string out = "{\n";
  out += "  \"family\": \"" + std::string(family.id) + "\",\n";
  out += "  \"font_name\": \"" + std::string(family.fontName) + "\",\n";
  Field(out, "bar_height", family.barHeight);
  Field(out, "guard_height", family.guardHeight);
  Field(out, "tall_height", family.tallHeight);
  Field(out, "short_height", family.shortHeight);
  Field(out, "text_height", family.textHeight);
  Field(out, "bearer_height", family.bearerHeight);
  Field(out, "tracker_bottom", family.trackerBottom);
  Field(out, "tracker_top", family.trackerTop);
  Field(out, "leading_quiet_zone", family.leadingQuietZone);
  Field(out, "trailing_quiet_zone", family.trailingQuietZone);
  out += std::string("  \"stacked\": ") + (family.stacked ? "true" : "false") + ",\n";
  out += "  \"glyphs\": [\n";
  for (size_t i = 0; i < family.glyphs.size(); ++i) {
    const Glyph& glyph = family.glyphs[i];
    out += "    {\"code\": " + std::to_string(glyph.code) +
           ", \"advance\": " + std::to_string(glyph.advance) + ", \"bars\": [";
    // Stops at barCount, since the rest of the fixed array is unused; a blank glyph gives an empty
    // list.
    for (size_t b = 0; b < glyph.barCount; ++b) {
      const Bar& bar = glyph.bars[b];
      if (b > 0) out += ", ";
      out += "[" + std::to_string(bar.x) + ", " + std::to_string(bar.width) + ", \"" +
             std::string(NameOf(bar.height)) + "\"]";
    }
    out += "], \"text\": \"";
    if (glyph.text != 0) out += glyph.text;
    // JSON allows no comma after the last element, so the final glyph gets none.
    out += i + 1 < family.glyphs.size() ? "\"},\n" : "\"}\n";
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace barfont::glyphs
