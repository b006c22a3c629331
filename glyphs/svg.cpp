/*
 * Draws a FontString as an SVG page; a stacked family goes to StackedSvgOf instead. For the
 * others, a first pass over the bytes sets each glyph's x and finds the outermost bars, from which
 * the side margins follow. A second pass then writes the bars straight into the page, while text
 * and the boxes for unknown bytes wait in a string of their own for a later group.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "glyphs/glyphs.h"
#include "glyphs/stacked_svg.h"

namespace barfont::glyphs {
namespace {

constexpr int kPageMargin = 4;      // above and below the symbol
constexpr int kMissingModules = 8;  // the box that marks a byte with no glyph

// %g drops trailing zeros and keeps six significant digits, so 21 modules of 0.5 mm give "10.5".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

struct Placed {
  // In modules from the left edge of the first glyph; the left margin is added only when drawing,
  // as it depends on the first bar.
  int x;
  const Glyph* glyph;  // nullptr: the byte has no glyph
};

}  // namespace

std::string SvgOf(const Family& family, std::string_view fontString) {
  if (family.stacked) return StackedSvgOf(family, fontString);
  std::vector<Placed> placed;
  int width = 0, firstBar = -1, lastBarEnd = -1;
  for (char byte : fontString) {
    const Glyph* glyph = FindGlyph(family, static_cast<uint8_t>(byte));
    placed.push_back({width, glyph});
    if (glyph == nullptr) {
      width += kMissingModules;
      continue;
    }
    for (const Bar& bar : glyph->Bars()) {
      if (firstBar < 0) firstBar = width + bar.x;
      lastBarEnd = width + bar.x + bar.width;
    }
    width += glyph->advance;
  }
  // Adds only what the glyphs leave out of the quiet zone. In Postnet the start glyph's bar is at
  // 11, the whole zone, so left is 0; a digit first has its bar at 0, so left is 11. Without bars
  // there is no margin.
  const int left = firstBar < 0 ? 0 : std::max(0, family.leadingQuietZone - firstBar);
  const int right =
      lastBarEnd < 0 ? 0 : std::max(0, family.trailingQuietZone - (width - lastBarEnd));
  const int bearer = family.bearerHeight;
  // From the baseline up: bearer, text, bars, bearer; or the tall bars where these reach higher.
  const int drawing =
      std::max(family.textHeight + family.barHeight + 2 * bearer, family.tallHeight);
  const int pageWidth = left + width + right;
  const int pageHeight = drawing + 2 * kPageMargin;
  // y of a height above the baseline, in the page's coordinates.
  const auto top = [&](int above) { return kPageMargin + drawing - above; };

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Number(pageWidth * family.moduleMm) + "mm\" height=\"" +
         Number(pageHeight * family.moduleMm) + "mm\" viewBox=\"0 0 " + std::to_string(pageWidth) +
         " " + std::to_string(pageHeight) + "\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n<g fill=\"#000\">\n";
  const auto rect = [&](int x, int y, int w, int h) {
    svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>\n";
  };
  if (bearer > 0) {  // one rectangle each across the glyphs, as the font's bearers join
    rect(left, top(drawing), width, bearer);
    rect(left, top(bearer), width, bearer);
  }
  // Held back because these elements need the font settings of the second group; the boxes
  // override its fill with their own.
  std::string texts;
  for (const Placed& at : placed) {
    const int x = left + at.x;
    if (at.glyph == nullptr) {
      // One module is left free on each side, so that the boxes of neighbouring unknown bytes stay
      // apart: 6 of the 8 modules are drawn.
      texts += "<rect x=\"" + std::to_string(x + 1) + "\" y=\"" + std::to_string(top(drawing)) +
               "\" width=\"" + std::to_string(kMissingModules - 2) + "\" height=\"" +
               std::to_string(drawing) +
               "\" fill=\"none\" stroke=\"#c00\" stroke-width=\"0.5\"/>\n";
      continue;
    }
    // Full and guard bars hang from this same upper edge; a guardHeight above barHeight therefore
    // reaches down into the text band.
    const int barsTop = bearer + family.textHeight + family.barHeight;
    for (const Bar& bar : at.glyph->Bars()) {
      switch (bar.height) {
        case Height::kFull: rect(x + bar.x, top(barsTop), bar.width, family.barHeight); break;
        case Height::kFrame: rect(x + bar.x, top(drawing), bar.width, drawing); break;
        case Height::kTracker:
        case Height::kAscender:
        case Height::kDescender: {
          // A tracker spans trackerBottom to trackerTop; an ascender keeps that bottom and goes up
          // to barHeight, a descender keeps that top and goes down to the baseline.
          const int bottom = bar.height == Height::kDescender ? 0 : family.trackerBottom;
          const int upTo = bar.height == Height::kAscender ? family.barHeight : family.trackerTop;
          rect(x + bar.x, top(upTo), bar.width, upTo - bottom);
          break;
        }
        case Height::kGuard: rect(x + bar.x, top(barsTop), bar.width, family.guardHeight); break;
        case Height::kTall:
          rect(x + bar.x, top(family.tallHeight), bar.width, family.tallHeight);
          break;
        case Height::kShort:
          rect(x + bar.x, top(family.shortHeight), bar.width, family.shortHeight);
          break;
        case Height::kUpper:
        case Height::kLower: break;  // stacked families only
      }
    }
    if (at.glyph->text != 0) {
      // Dividing by 2.0 keeps the half module of an odd advance: 7 puts the middle of the text at
      // x + 3.5.
      texts += "<text x=\"" + Number(x + at.glyph->advance / 2.0) + "\" y=\"" +
               std::to_string(top(0) - 1) + "\">" + at.glyph->text + "</text>\n";
    }
  }
  svg += "</g>\n";
  if (!texts.empty()) {
    svg += "<g font-family=\"monospace\" font-size=\"" + std::to_string(family.textHeight) +
           "\" text-anchor=\"middle\" fill=\"#000\">\n" + texts + "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace barfont::glyphs
