// The glyph tables against the rules the font build relies on, and the
// preview's quiet zones.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "addin/registry.h"
#include "glyphs/glyphs.h"

namespace barfont::glyphs {
namespace {

TEST(Glyphs, EveryGlyphKeepsTheFontBuildsRules) {
  for (const Family* family : Families()) {
    SCOPED_TRACE(std::string(family->id));
    int previous = 31;
    for (const Glyph& glyph : family->glyphs) {
      SCOPED_TRACE(glyph.code);
      EXPECT_GT(glyph.code, previous) << "glyphs in code order, each code once";
      previous = glyph.code;
      int end = 0;
      Height before = Height::kFull;
      for (const Bar& bar : glyph.Bars()) {
        EXPECT_GT(bar.width, 0);
        if (glyph.Bars().data() != &bar) {
          // A stacked family's bars of different rows may touch.
          if (family->stacked && bar.height != before) {
            EXPECT_GE(bar.x, end) << "bars in order, none overlapping the one before";
          } else {
            EXPECT_GT(bar.x, end) << "bars in order, none touching or overlapping the one before";
          }
        }
        end = bar.x + bar.width;
        before = bar.height;
        if (bar.height == Height::kTall || bar.height == Height::kShort) {
          EXPECT_GT(family->tallHeight, 0);
        }
        if (bar.height == Height::kGuard) {
          EXPECT_GT(family->guardHeight, family->barHeight);
        }
      }
      EXPECT_LE(end, glyph.advance);
      EXPECT_TRUE(glyph.text == 0 || (glyph.text >= '0' && glyph.text <= '9'));
      if (glyph.text != 0) {
        EXPECT_GT(family->textHeight, 0);
      }
    }
    if (!family->stacked) {
      const Glyph* space = FindGlyph(*family, ' ');
      ASSERT_NE(space, nullptr) << "the closing space";
      EXPECT_EQ(space->barCount, 0);
      // The extension's closing space draws the same blank.
      const Glyph* noBreak = FindGlyph(*family, kNoBreakSpace);
      ASSERT_NE(noBreak, nullptr) << "the no-break space";
      EXPECT_EQ(noBreak->barCount, 0);
      EXPECT_EQ(noBreak->advance, space->advance);
      EXPECT_EQ(noBreak->symbol.role, Role::kBlank);
    }
    EXPECT_GE(family->guardHeight, family->barHeight);
    EXPECT_LE(family->guardHeight, family->barHeight + family->textHeight);
  }
}

// But those whose result is plain text, which no font draws.
TEST(Glyphs, EveryFunctionHasItsFamily) {
  for (const FunctionRow& row : kFunctions) {
    if (row.GivesPlainText()) {
      EXPECT_EQ(FindFamily(row.glyphFamily), nullptr) << row.hostName;
      continue;
    }
    const Family* family = FindFamily(row.glyphFamily);
    ASSERT_NE(family, nullptr) << row.hostName;
    EXPECT_EQ(family->id, row.glyphFamily);
  }
  EXPECT_EQ(FindFamily("code93"), nullptr);
}

// The preview's page width, in modules, from its viewBox.
int PageWidth(const std::string& svg) {
  const size_t at = svg.find("viewBox=\"0 0 ");
  return at == std::string::npos ? -1 : std::stoi(svg.substr(at + 13));
}

int Advances(const Family& family, const std::string& fontString) {
  int width = 0;
  for (char byte : fontString) width += FindGlyph(family, static_cast<uint8_t>(byte))->advance;
  return width;
}

// The page adds only the quiet zone the FontString does not draw itself.
TEST(Svg, PageAddsTheQuietZoneTheFontStringLacks) {
  const Family& ean = *FindFamily("eanupc");
  const std::string ean13 = "V(23E5GH*STKLMS( ";  // the readable digit stands in the quiet zone
  EXPECT_EQ(PageWidth(SvgOf(ean, ean13)), Advances(ean, ean13));
  const std::string ean8 = "(1234*PQRK( ";  // nothing before the guard
  EXPECT_EQ(PageWidth(SvgOf(ean, ean8)), ean.leadingQuietZone + Advances(ean, ean8));
  const Family& code128 = *FindFamily("code128");
  const std::string hi = "\xcc"
                         "HI4\xce ";
  EXPECT_EQ(PageWidth(SvgOf(code128, hi)), Advances(code128, hi));
  const Family& code39 = *FindFamily("code39");
  EXPECT_EQ(PageWidth(SvgOf(code39, "!A! ")), code39.leadingQuietZone + Advances(code39, "!A! "));
}

TEST(Svg, ShowsReadableDigitsAndMarksBytesWithoutGlyph) {
  const std::string ean13 = SvgOf(*FindFamily("eanupc"), "V(23E5GH*STKLMS( ");
  EXPECT_NE(ean13.find(">1</text>"), std::string::npos);
  EXPECT_NE(ean13.find(">8</text>"), std::string::npos);  // the check digit, set C "S"
  const std::string code39 = SvgOf(*FindFamily("code39"), "!X*Y! ");
  EXPECT_NE(code39.find("stroke=\"#c00\""), std::string::npos);
  EXPECT_EQ(SvgOf(*FindFamily("code39"), "!XY! ").find("stroke="), std::string::npos);
}

}  // namespace
}  // namespace barfont::glyphs
