/*
 * Draws a stacked family's FontString as an SVG page, line by line and glyph after glyph, in whole
 * modules. Bars and the boxes for unknown bytes gather in two strings, since the page size,
 * written ahead of them, is known only after the last line.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "glyphs/stacked_svg.h"

namespace barfont::glyphs {
namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

std::string StackedSvgOf(const Family& family, std::string_view fontString) {
  const int rows = family.barHeight;
  // front() needs a non-empty span, so a family without glyphs gets a box as wide as a line is
  // high.
  const int blank = family.glyphs.empty() ? rows : family.glyphs.front().advance;
  std::string bars, missing;
  const auto rect = [&](std::string& to, int x, int y, int w, int h) {
    to += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
          std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>\n";
  };
  int width = 0, lines = 0;
  // With <= an empty FontString still makes one line, and a final newline adds an empty one. On
  // the last line find gives npos, which min turns into the size, so end + 1 stops the loop.
  for (size_t start = 0; start <= fontString.size(); ++lines) {
    const size_t end = std::min(fontString.find('\n', start), fontString.size());
    const int y = lines * rows;
    int x = 0;
    for (const char byte : fontString.substr(start, end - start)) {
      const Glyph* glyph = FindGlyph(family, static_cast<uint8_t>(byte));
      if (glyph == nullptr) {
        rect(missing, x, y, blank, rows);
        x += blank;
        continue;
      }
      for (const Bar& bar : glyph->Bars()) {
        // With barHeight 2, a lower bar on the second line has y = 2 + 2 / 2 = 3 and is one module
        // high.
        const int top = bar.height == Height::kLower ? y + rows / 2 : y;
        const int height =
            bar.height == Height::kUpper || bar.height == Height::kLower ? rows / 2 : rows;
        rect(bars, x + bar.x, top, bar.width, height);
      }
      x += glyph->advance;
    }
    width = std::max(width, x);
    start = end + 1;
  }
  const int height = lines * rows;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width * family.moduleMm) +
         "mm\" height=\"" + Number(height * family.moduleMm) + "mm\" viewBox=\"0 0 " +
         std::to_string(width) + " " + std::to_string(height) + "\">\n";
  // Crisp edges: no anti-aliased seam where two modules meet.
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
         "<g fill=\"#000\" shape-rendering=\"crispEdges\">\n" +
         bars + "</g>\n";
  if (!missing.empty())
    svg += "<g fill=\"none\" stroke=\"#c00\" stroke-width=\"0.2\">\n" + missing + "</g>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace barfont::glyphs
