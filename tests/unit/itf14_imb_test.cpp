// ITF14 and IMB: what each accepts and refuses, with the reason; the
// published Intelligent Mail examples; the reading of the bars back to the
// digits; and the printed sizes of both fonts' glyphs.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "encoders/imb/imb.h"
#include "encoders/itf14/itf14.h"
#include "glyphs/families.h"
#include "glyphs/reading.h"

namespace barfont {
namespace {

TEST(Itf14, AcceptsThirteenOrFourteenDigitsAndRefusesTheRestWithAReason) {
  struct Row {
    const char* input;
    const char* carried;  // "" where refused
    const char* refusal;
  };
  const Row rows[] = {
      {"1234567890123", "12345678901231", ""},
      {"12345678901231", "12345678901231", ""},
      {" 1 23456 78901 23 1", "12345678901231", ""},
      {"1-234-567.890/123", "12345678901231", ""},
      {"00000000000000", "00000000000000", ""},
      {"9999999999999", "99999999999997", ""},
      {"12345678901234", "", "the check digit is 1, the text has 4"},
      {"123456789012", "", "12 digits, not 13 or 14"},
      {"123456789012345", "", "more than 14 digits"},
      {"", "", "0 digits, not 13 or 14"},
      {"123456789012A", "", "'A' is not a digit"},
      {"1234567890123\t", "", "byte 9 is not a digit"},
      {"\xff"
       "234567890123",
       "", "byte 255 is not a digit"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    const Encoding result = EncodeItf14(row.input, nullptr);
    const std::string fontString = result.text;
    EXPECT_STREQ(result.refusal.Text(), row.refusal);
    if (row.carried[0] == '\0') {
      EXPECT_EQ(fontString, "");
      continue;
    }
    EXPECT_STREQ(result.carried, row.carried);
    ASSERT_EQ(fontString.size(), 9u);  // start, seven pairs, stop
    for (const glyphs::Family* family : {&glyphs::kItf14Family, &glyphs::kItf14FrameFamily}) {
      glyphs::Reading reading;
      glyphs::Read(*family, fontString, reading);
      EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNone);
      EXPECT_EQ(reading.Text(), row.carried);
    }
  }
}

// The examples USPS publishes with the symbology.
TEST(Imb, DrawsThePublishedExamples) {
  struct Row {
    const char* input;
    const char* bars;
  };
  const Row rows[] = {
      {"01234567094987654321", "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"},
      {"01234567094987654321 01234",
       "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT"},
      {"01234567094987654321 012345678",
       "ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA"},
      {"01234567094987654321 01234567891",
       "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"},
      {"  01234567094987654321   01234-5678-91  ",
       "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    const Encoding result = EncodeImb(row.input, nullptr);
    EXPECT_EQ(result.Text(), " " + std::string(row.bars) + " ");
    EXPECT_EQ(result.refusal.View(), "");
  }
}

TEST(Imb, RefusesWithAReason) {
  const std::pair<const char*, const char*> rows[] = {
      {"", "the tracking code has 0 digits, not 20"},
      {"0123456709498765432", "the tracking code has 19 digits, not 20"},
      {"012345670949876543210",
       "the tracking code has more than 20 digits (a space goes before the routing code)"},
      {"01234567094987654321 1234", "the routing code has 4 digits, not 5, 9 or 11"},
      {"01234567094987654321 1234567890", "the routing code has 10 digits, not 5, 9 or 11"},
      {"01234567094987654321 123456789012", "the routing code has more than 11 digits"},
      {"05234567094987654321", "the second digit of the barcode ID is 5, not 0 to 4"},
      {"0123456709498765432x", "'x' is not a digit"},
      {"01234567094987654321 -12345", "'-' is not a digit"},
      {"01234567094987654321\t12345", "byte 9 is not a digit"},
      {"\x80", "byte 128 is not a digit"},
  };
  for (const auto& [input, why] : rows) {
    SCOPED_TRACE(input);
    const Encoding result = EncodeImb(input, nullptr);
    EXPECT_EQ(result.Text(), "");
    EXPECT_EQ(result.refusal.View(), why);
  }
}

// Every bar of a code changed to each other state: the reading refuses all
// of them, as the frame check sequence or the character tables catch them.
TEST(Imb, ReadsItsBarsBackAndNoChangedBar) {
  std::mt19937 random(65);
  const size_t routingLengths[] = {0, 5, 9, 11};
  for (int round = 0; round < 40; ++round) {
    std::string digits;
    for (size_t i = 0; i < kImbTrackingDigits + routingLengths[round % 4]; ++i)
      digits += char('0' + random() % (i == 1 ? 5 : 10));
    char bars[kImbBars];
    ASSERT_TRUE(ImbBars(digits, bars));
    char read[kImbMaxDigits];
    ASSERT_EQ(ImbDigits({bars, kImbBars}, read), digits.size());
    EXPECT_EQ(std::string(read, digits.size()), digits);
    for (size_t bar = 0; bar < kImbBars; ++bar)
      for (const char state : {kImbFull, kImbAscender, kImbDescender, kImbTracker}) {
        if (state == bars[bar]) continue;
        std::string changed(bars, kImbBars);
        changed[bar] = state;
        EXPECT_EQ(ImbDigits(changed, read), 0u) << digits << " bar " << bar << " " << state;
      }
  }
  EXPECT_EQ(ImbDigits(std::string(kImbBars, 'T'), nullptr), 0u);
  EXPECT_EQ(ImbDigits("FADT", nullptr), 0u);
}

TEST(Imb, ReadingOfTheFontStringIsTheDigits) {
  glyphs::Reading reading;
  glyphs::Read(glyphs::kImbFamily, EncodeImb("01234567094987654321 01234567891", nullptr).Text(),
               reading);
  EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNone);
  EXPECT_EQ(reading.Text(), "0123456709498765432101234567891");
  glyphs::Read(glyphs::kImbFamily, " FADT ", reading);
  EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNotWhole);
  glyphs::Read(glyphs::kImbFamily, " FADX ", reading);
  EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNoGlyph);
}

// At the font sizes docs/fonts.md gives, the glyphs print within the
// symbologies' ranges. One em is the family's bar height.
TEST(Fonts, ImbAndItf14PrintToSize) {
  const glyphs::Family& imb = glyphs::kImbFamily;
  for (const double points : {9.0, 9.8, 10.0, 10.5}) {
    SCOPED_TRACE(points);
    const double moduleInch = points / 72 / imb.barHeight;
    const glyphs::Glyph* full = glyphs::FindGlyph(imb, 'F');
    ASSERT_NE(full, nullptr);
    const double barsPerInch = 1 / (full->advance * moduleInch);
    EXPECT_GE(barsPerInch, 20.0);
    EXPECT_LE(barsPerInch, 24.0);
    const double width = full->bars[0].width * moduleInch;
    EXPECT_GE(width, 0.015);
    EXPECT_LE(width, 0.025);
    EXPECT_GE(imb.barHeight * moduleInch, 0.125);
    EXPECT_LE(imb.barHeight * moduleInch, 0.165);
    const double tracker = (imb.trackerTop - imb.trackerBottom) * moduleInch;
    EXPECT_GE(tracker, 0.039);
    EXPECT_LE(tracker, 0.057);
  }
  // ITF-14: the wide to narrow ratio and the quiet zones, in narrow widths.
  const glyphs::Family& itf = glyphs::kItf14Family;
  const glyphs::Glyph* pair = glyphs::FindGlyph(itf, '!');  // 00: nnwwn in bars and spaces
  ASSERT_NE(pair, nullptr);
  const int narrow = pair->bars[0].width, wide = pair->bars[2].width;
  EXPECT_GE(wide, 2.25 * narrow);
  EXPECT_LE(wide, 3.0 * narrow);
  EXPECT_GE(itf.leadingQuietZone, 10 * narrow);
  EXPECT_GE(itf.bearerHeight, 2 * narrow);
}

}  // namespace
}  // namespace barfont
