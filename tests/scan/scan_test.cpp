// FontStrings drawn from the glyph tables and read back by real decoders:
// FontString -> SVG -> PNG (rsvg-convert) -> zbarimg and ZXing, whose text
// must be the data; Postnet and MSI, which neither decoder reads, bar for bar
// against zint. Exits with 77 (skipped) when a program is missing.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "addin/registry.h"
#include "barfont/addin.h"
#include "encoders/gs1/gs1_128.h"
#include "encoders/imb/imb.h"
#include "encoders/itf14/itf14.h"
#include "glyphs/families.h"
#include "glyphs/glyphs.h"
#include "tests/scan/gs1_cases.h"
#include "tests/scan/symbologies.h"
#include "tests/scan/tools.h"

namespace barfont::scan {
namespace {

// main can only raise this: BARFONT_SCAN_RANDOM passes through a maximum with 200. The ITF-14 test
// draws half as many random inputs, since it renders each one in two fonts.
int gRandomPerSymbology = 200;
// 192 dpi puts 2.5 pixels on a 0.33 mm module: about what a phone camera
// makes of a label at arm's length.
constexpr int kDpi = 192;
constexpr int kJobs = 4;
// Mismatches printed in full per test; a test goes on counting past this limit, and the totals
// compared at its end still make it fail.
constexpr int kReportedFailures = 8;
constexpr int kSkipped = 77;

// Paths of the programs the tests run, filled in by main. An empty string means the program was
// not found, and main then leaves before any test starts.
struct Tools {
  std::string rsvgConvert, zbarimg, zint, zxingReader;
};
Tools gTools;
// Set by main before RUN_ALL_TESTS. The tests that render images write below it in a directory
// named for their function, so equal file names such as 0.svg do not collide.
std::filesystem::path gWorkDir;
unsigned gSeed = 20261222;

// Makes control bytes visible in messages: a GS separator prints as <29>, and byte 0xE9 as <233>.
// The cast to unsigned char keeps high bytes from printing as negative numbers.
std::string Shown(const std::string& bytes) {
  std::string out;
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 32 && c < 127) {
      out += char(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%d>", c);
      out += hex;
    }
  }
  return "\"" + out + "\"";
}

// Used both for messages and, in the UPC-E test, as the compared value itself, so type, text,
// number and order of the symbols all count there.
std::string ShownSymbols(const std::vector<Symbol>& symbols) {
  std::string out = symbols.empty() ? "nothing" : "";
  for (const Symbol& symbol : symbols)
    out += (out.empty() ? "" : ", ") + symbol.type + " " + Shown(symbol.text);
  return out;
}

// As the legacy entry point writes it, or for a function only the extension
// and the command offer, as they do.
std::string FontStringOf(const FunctionRow& row, const std::string& input) {
  char result[BARFONT_BUFFER_SIZE] = {};
  if (row.entryPoint != nullptr) row.entryPoint(result, input.c_str());
  else if (!input.empty()) return std::string(row.encode(input.c_str(), nullptr).Text());
  return result;
}

// One bar of a drawn FontString, with x and width in modules. x counts from the left edge of the
// first glyph, so it includes any blank that glyph begins with.
struct PlacedBar {
  int x, width;
  glyphs::Height height;
};

// The bars a FontString draws, at their places from the first glyph's left.
std::vector<PlacedBar> BarsOf(const glyphs::Family& family, const std::string& fontString) {
  std::vector<PlacedBar> bars;
  int x = 0;
  for (char byte : fontString) {
    const glyphs::Glyph* glyph = glyphs::FindGlyph(family, static_cast<uint8_t>(byte));
    // One byte without a glyph empties the whole result instead of leaving a gap. Callers test for
    // empty bars, so such a string cannot pass as a match.
    if (glyph == nullptr) return {};
    for (const glyphs::Bar& bar : glyph->Bars()) bars.push_back({x + bar.x, bar.width, bar.height});
    // The advance covers the glyph's blanks as well as its bars, so the next glyph's bars land at
    // their true distance.
    x += glyph->advance;
  }
  return bars;
}

// The preview's width in modules, from its viewBox.
int PageWidth(const std::string& svg) {
  // The 13 added below is the length of this search text, so atoi starts at the width and stops at
  // the first character after it. A missing viewBox gives -1, which no sum of glyph advances is
  // expected to equal.
  const size_t at = svg.find("viewBox=\"0 0 ");
  return at == std::string::npos ? -1 : std::atoi(svg.c_str() + at + 13);
}

// Bytes without a glyph add nothing here; Draw reports them separately through AllBytesHaveGlyphs.
int Advances(const glyphs::Family& family, const std::string& fontString) {
  int width = 0;
  for (char byte : fontString)
    if (const glyphs::Glyph* glyph = glyphs::FindGlyph(family, static_cast<uint8_t>(byte)))
      width += glyph->advance;
  return width;
}

// True for an empty string as well, which is why Draw tests for emptiness beside it.
bool AllBytesHaveGlyphs(const glyphs::Family& family, const std::string& fontString) {
  for (char byte : fontString)
    if (glyphs::FindGlyph(family, static_cast<uint8_t>(byte)) == nullptr) return false;
  return true;
}

// The command line gets its input as UTF-8, while the encoders are called with the single bytes.
// Byte 0xE9 becomes 0xC3 0xA9: the top two bits go into the first byte, the low six into the
// second.
std::string Latin1ToUtf8(const std::string& bytes) {
  std::string out;
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    if (c < 0x80) {
      out += byte;
    } else {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// What `barfont --read` says the barcode of each input reads as; nullopt
// where it reads none or refuses the text, as a cell would.
std::vector<std::optional<std::string>> ReadByCommand(const char* function,
                                                      const std::vector<Case>& cases) {
  // The FontStrings are the entry points' where there are any (FontStringOf),
  // so --legacy reads those.
  std::vector<std::string> argv = {BARFONT_CLI_PATH, "--read", "--hex"};
  if (FindFunction(function)->InLegacyCatalogue()) argv.push_back("--legacy");
  argv.push_back(function);
  for (const Case& c : cases) argv.push_back(Latin1ToUtf8(c.input));
  std::vector<std::optional<std::string>> readings;
  const std::optional<std::string> out = Capture(argv);
  if (!out) return readings;
  size_t at = 0;
  for (size_t end; (end = out->find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string hex = out->substr(at, end - at);
    if (hex.empty()) {  // refused: a cell would show an error value
      readings.push_back(std::nullopt);
      continue;
    }
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size() + 1; i += 3)
      bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    readings.push_back(bytes);
  }
  return readings;
}

// The text a decoder reports for the whole barcode: the main symbol and the
// EAN/UPC add-on after a space, as ZXing reports both; nullopt when it did not
// find the main symbol.
std::optional<std::string> WholeText(const std::vector<Symbol>& symbols,
                                     const std::string& mainType) {
  std::optional<std::string> main;
  // Kept aside until the loop ends, because the add-on may be listed before the main symbol. An
  // add-on found without its main symbol gives nullopt.
  std::string addOn;
  for (const Symbol& symbol : symbols) {
    if (symbol.type == mainType) main = symbol.text;
    else if (symbol.type == "EAN-2" || symbol.type == "EAN-5") addOn = " " + symbol.text;
  }
  if (main) *main += addOn;
  return main;
}

// Runs each test once per symbology. SetUp finds the function's row and glyph family and makes its
// image directory; GoogleTest does not run the test body if one of these assertions fails.
class Scan : public testing::TestWithParam<Symbology> {
 protected:
  void SetUp() override {
    const FunctionRow* row = FindFunction(GetParam().function);
    ASSERT_TRUE(row != nullptr && row->kind == FunctionKind::kLinear) << GetParam().function;
    row_ = row;
    family_ = glyphs::FindFamily(row->glyphFamily);
    ASSERT_NE(family_, nullptr);
    dir_ = gWorkDir / GetParam().function;
    std::filesystem::create_directories(dir_);
  }

  // Each case's FontString, drawn into an SVG file of its own.
  std::vector<std::string> Draw(const std::vector<Case>& cases,
                                std::vector<std::string>& fontStrings) {
    // The returned paths and fontStrings both run parallel to cases, so fontStrings must come in
    // empty. The checks in the loop are EXPECTs for the same reason: a bad case is reported but
    // still takes its place, and later indexes stay right.
    std::vector<std::string> svgs;
    for (size_t i = 0; i < cases.size(); ++i) {
      fontStrings.push_back(FontStringOf(*row_, cases[i].input));
      const std::string& fontString = fontStrings.back();
      EXPECT_TRUE(!fontString.empty() && AllBytesHaveGlyphs(*family_, fontString))
          << "input " << Shown(cases[i].input) << " gives " << Shown(fontString)
          << ", which the font cannot draw";
      const std::string svg = (dir_ / (std::to_string(i) + ".svg")).string();
      const std::string drawing = glyphs::SvgOf(*family_, fontString);
      // The glyphs hold the quiet zones themselves: the page around them adds
      // none, but where the start glyph is also the stop.
      const int page = GetParam().pageGivesLeadingQuietZone ? family_->leadingQuietZone : 0;
      EXPECT_EQ(PageWidth(drawing), page + Advances(*family_, fontString))
          << Shown(fontString) << " does not hold its own quiet zones";
      // The temporary stream closes at the end of this statement, so the file is complete before
      // rsvg-convert opens it.
      std::ofstream(svg) << drawing;
      svgs.push_back(svg);
    }
    return svgs;
  }

  const FunctionRow* row_ = nullptr;
  const glyphs::Family* family_ = nullptr;
  std::filesystem::path dir_;
};

std::vector<Case> CasesFor(const Symbology& symbology) {
  // A fresh generator per call makes a symbology's data depend on the seed and its own name, not
  // on which tests ran before or were filtered out. The hash differs between standard libraries,
  // so one seed may give other data on another platform.
  std::mt19937 random(gSeed + std::hash<std::string>{}(symbology.function) % 1000);
  return CasesOf(symbology, random, gRandomPerSymbology);
}

TEST_P(Scan, DecodersReadTheData) {
  const Symbology& symbology = GetParam();
  if (symbology.check != Check::kDecoders)
    GTEST_SKIP() << "no decoder reads " << symbology.function;
  const std::vector<Case> cases = CasesFor(symbology);
  std::vector<std::string> fontStrings;
  const std::vector<std::string> svgs = Draw(cases, fontStrings);
  ASSERT_TRUE(SvgsToPngs(gTools.rsvgConvert, svgs, kDpi, kJobs)) << "rsvg-convert failed";
  std::vector<std::string> pngs;
  for (const std::string& svg : svgs) pngs.push_back(svg.substr(0, svg.size() - 4) + ".png");

  const std::optional<Decoded> zbar = DecodeWithZbar(gTools.zbarimg, symbology.zbarSettings, pngs);
  const std::optional<Decoded> zxing =
      DecodeWithZxing(gTools.zxingReader, symbology.zxingOptions, pngs);
  ASSERT_TRUE(zbar.has_value()) << "zbarimg failed";
  ASSERT_TRUE(zxing.has_value()) << "the ZXing reader failed";

  int zbarRead = 0, zxingRead = 0, zxingChecked = 0, reported = 0;
  const auto report = [&](size_t i, const char* decoder, const std::string& expected,
                          const std::vector<Symbol>& got) {
    if (reported++ < kReportedFailures)
      ADD_FAILURE() << symbology.function << " " << Shown(cases[i].input) << " -> "
                    << Shown(fontStrings[i]) << ": " << decoder << " should read " << expected
                    << ", read " << ShownSymbols(got) << " (" << pngs[i] << ")";
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::vector<Symbol>& byZbar =
        zbar->count(pngs[i]) ? zbar->at(pngs[i]) : std::vector<Symbol>{};
    std::vector<Symbol> wanted = {{symbology.zbarType, c.zbar}};
    if (!c.addOn.empty()) wanted.push_back({c.addOn.size() == 2 ? "EAN-2" : "EAN-5", c.addOn});
    // Where zbar reads no UPC-E, it still reads the add-on.
    if (!c.zbarReads) wanted.erase(wanted.begin());
    bool zbarOk = byZbar.size() == wanted.size();
    for (const Symbol& want : wanted) {
      bool found = false;
      for (const Symbol& got : byZbar) found |= got.type == want.type && got.text == want.text;
      zbarOk &= found;
    }
    if (zbarOk) ++zbarRead;
    else report(i, "zbar", ShownSymbols(wanted), byZbar);

    if (!c.zxingReads) continue;
    ++zxingChecked;
    const std::vector<Symbol>& byZxing =
        zxing->count(pngs[i]) ? zxing->at(pngs[i]) : std::vector<Symbol>{};
    if (byZxing.size() == 1 && byZxing[0].type == symbology.zxingFormat &&
        byZxing[0].text == c.zxing)
      ++zxingRead;
    else report(i, "ZXing", std::string(symbology.zxingFormat) + " " + Shown(c.zxing), byZxing);
  }
  // --read against the decoders: zbar's text wherever zbar read the barcode,
  // else ZXing's.
  const std::vector<std::optional<std::string>> byCommand =
      ReadByCommand(symbology.function, cases);
  ASSERT_EQ(byCommand.size(), cases.size()) << "barfont --read failed";
  int compared = 0, agreed = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    std::optional<std::string> decoded = WholeText(
        zbar->count(pngs[i]) ? zbar->at(pngs[i]) : std::vector<Symbol>{}, symbology.zbarType);
    const char* decoder = "zbar";
    if (!decoded && zxing->count(pngs[i]) && zxing->at(pngs[i]).size() == 1) {
      decoded = zxing->at(pngs[i])[0].text;
      decoder = "ZXing";
    }
    if (!decoded || !byCommand[i]) continue;
    ++compared;
    if (byCommand[i] == decoded) ++agreed;
    else if (reported++ < kReportedFailures)
      ADD_FAILURE() << symbology.function << " " << Shown(cases[i].input) << ": " << decoder
                    << " read " << Shown(*decoded) << ", barfont --read says "
                    << (byCommand[i] ? Shown(*byCommand[i]) : "nothing");
  }
  EXPECT_EQ(agreed, compared);
  std::printf("%-12s %4zu data: zbar read %d, ZXing read %d of %d, --read agreed on %d of %d",
              symbology.function, cases.size(), zbarRead, zxingRead, zxingChecked, agreed,
              compared);
  if (zxingChecked < int(cases.size()))
    std::printf(" (%zu below ZXing's fixed minimum length)", cases.size() - size_t(zxingChecked));
  std::printf("\n");
  EXPECT_EQ(zbarRead, int(cases.size()));
  EXPECT_EQ(zxingRead, zxingChecked);
}

// zint's modules of a symbol of one row, without its trailing blank.
std::string ZintModules(const std::vector<std::string>& rows) {
  std::string modules = rows.empty() ? "" : rows.back();
  // "0110100" becomes "01101". For an all-blank row the search returns npos, and npos + 1 wraps to
  // 0, so the whole string is erased.
  modules.erase(modules.find_last_not_of('0') + 1);
  return modules;
}

// Module string from the first bar to the end of the last, so leading and trailing quiet zones
// drop out as in ZintModules. Bars at 10 (width 2) and 13 (width 1) give 13 + 1 - 10 = 4 modules,
// "1101". The bars must be in order from left to right, as the first and last set the length.
std::string ModulesOf(const std::vector<PlacedBar>& bars) {
  if (bars.empty()) return "";
  std::string modules(size_t(bars.back().x + bars.back().width - bars.front().x), '0');
  for (const PlacedBar& bar : bars)
    for (int m = 0; m < bar.width; ++m) modules[size_t(bar.x - bars.front().x + m)] = '1';
  return modules;
}

// Postnet as bar classes ("T" tall, "S" short) at an even pitch, or "" when
// the pitch is uneven.
std::string PostnetClasses(const std::vector<PlacedBar>& bars) {
  std::string classes;
  for (size_t i = 0; i < bars.size(); ++i) {
    // The first gap is the reference for all later ones. Bars at 0, 2, 4 pass; bars at 0, 2, 5
    // have gaps 2 and 3 and give "".
    if (i > 1 && bars[i].x - bars[i - 1].x != bars[1].x - bars[0].x) return "";
    classes += bars[i].height == glyphs::Height::kTall ? 'T' : 'S';
  }
  return classes;
}

// zint draws Postnet in two rows: the top of the tall bars over all bars.
std::string ZintPostnetClasses(const std::vector<std::string>& rows) {
  // "?" cannot equal a string of T and S, so an unexpected layout counts as a mismatch.
  if (rows.size() != 2) return "?";
  // Row 1 holds every bar and row 0 only the tall ones. Rows "1000" and "1010" give a tall bar at
  // 0 and a short one at 2, hence "TS".
  std::vector<PlacedBar> bars;
  for (size_t x = 0; x < rows[1].size(); ++x)
    if (rows[1][x] == '1')
      bars.push_back(
          {int(x), 1, rows[0][x] == '1' ? glyphs::Height::kTall : glyphs::Height::kShort});
  return PostnetClasses(bars);
}

// Compares drawings as text, without rendering an image: Postnet as a string of tall and short
// bars, the other symbologies here as a string of modules. The bars come from the glyph tables, so
// a wrong glyph fails as well as a wrong FontString.
TEST_P(Scan, BarsMatchZint) {
  const Symbology& symbology = GetParam();
  if (symbology.check != Check::kZintBars) GTEST_SKIP() << "decoders read " << symbology.function;
  const std::vector<Case> cases = CasesFor(symbology);
  int matched = 0, reported = 0, oddWithOtherCheck = 0, odd = 0;
  for (const Case& c : cases) {
    const std::string fontString = FontStringOf(*row_, c.input);
    const std::vector<PlacedBar> bars = BarsOf(*family_, fontString);
    const std::string digits = DigitsOf(c.input);
    std::string ours, theirs;
    bool same = false;
    if (symbology.function == std::string("POSTNET")) {
      ours = PostnetClasses(bars);
      const auto rows = ZintRows(gTools.zint, {"-b", "40"}, digits);
      theirs = rows ? ZintPostnetClasses(*rows) : "(zint failed)";
      // The emptiness test matters: "" stands for an uneven pitch or a byte without a glyph, and
      // two empty strings must not count as a match.
      same = !ours.empty() && ours == theirs;
    } else {
      // zint's mod 10 check digit counts positions from the right; ours from
      // the left. The two agree for an even number of digits.
      ours = ModulesOf(bars);
      // Our check digit stands third from the end of the FontString. It is handed to zint as
      // ordinary data, so the bars can be compared whatever rule zint would use for its own digit.
      const char check = fontString.size() >= 3 ? fontString[fontString.size() - 3] : '?';
      const auto plain = ZintRows(gTools.zint, {"-b", "47", "--vers=0"}, digits + check);
      theirs = plain ? ZintModules(*plain) : "(zint failed)";
      same = !ours.empty() && ours == theirs;
      // A second drawing in which zint works out the check digit itself. With an even number of
      // digits it must equal ours; with an odd number a difference is only counted and printed.
      const auto checked = ZintRows(gTools.zint, {"-b", "47", "--vers=1"}, digits);
      const bool sameCheck = checked && ZintModules(*checked) == ours;
      if (digits.size() % 2 == 0) {
        same &= sameCheck;
      } else {
        ++odd;
        oddWithOtherCheck += !sameCheck;
      }
    }
    if (same) ++matched;
    else if (reported++ < kReportedFailures)
      ADD_FAILURE() << symbology.function << " " << Shown(c.input) << " -> " << Shown(fontString)
                    << ": bars " << ours << ", zint " << theirs;
  }
  std::printf("%-12s %4zu data: %d bar for bar as zint", symbology.function, cases.size(), matched);
  if (odd > 0)
    std::printf(" (%d of %d odd-length data carry a check digit other than zint's)",
                oddWithOtherCheck, odd);
  std::printf("\n");
  EXPECT_EQ(matched, int(cases.size()));
}

// Listed, not decoded: what they give is not a whole symbol with data.
TEST_P(Scan, UnscannableByDesign) {
  // Inputs that give no complete symbol. Each is held to the way it is known to fall short, so a
  // change that makes one whole, or breaks it differently, is noticed.
  const std::vector<Unscannable> listed = UnscannableOf(GetParam());
  if (listed.empty()) GTEST_SKIP() << "every FontString of " << GetParam().function << " is whole";
  for (const Unscannable& u : listed) {
    const std::string fontString = FontStringOf(*row_, u.input);
    switch (u.why) {
      case Why::kNoData:
        // Compared in full: the listed frame must come out with nothing between its parts.
        EXPECT_EQ(fontString, u.frame) << Shown(u.input) << " should give the frame alone";
        break;
      case Why::kOutsideSet:
        // At least one byte must lack a glyph; which one is not checked.
        EXPECT_FALSE(AllBytesHaveGlyphs(*family_, fontString))
            << Shown(u.input) << " gives " << Shown(fontString) << ", all of it drawn";
        break;
      case Why::kPartial:
        // The guard is the character '(' and a whole symbol has an opening and a closing one, so
        // fewer than two means it was not closed.
        EXPECT_LT(std::count(fontString.begin(), fontString.end(), '('), 2)
            << Shown(u.input) << " gives " << Shown(fontString) << ", with its closing guard";
        break;
    }
  }
}

// GS1-128: our symbols and zint's of the same element strings, both read by
// ZXing and zbar. Both decoders must see GS1 (ZXing's content type, zbar's
// modifier) and the transmitted data, GS separators included; zint's symbol
// read back is the oracle for that data string (but after (235), see
// Gs1Case::Transmitted). The symbol lengths of the two encoders are
// printed; ours, the shortest, is never longer for the same data.
TEST(Gs1128Scan, DecodersReadTheElementStrings) {
  const glyphs::Family* family = glyphs::FindFamily("code128");
  ASSERT_NE(family, nullptr);
  std::mt19937 random(gSeed + 17);
  const std::vector<Gs1Case> cases = Gs1CasesOf(random, gRandomPerSymbology);
  const std::filesystem::path dir = gWorkDir / "GS1128";
  std::filesystem::create_directories(dir);

  std::vector<std::string> fontStrings, svgs, ours, theirs;
  int sameLength = 0, shorter = 0, longer = 0, ourTotal = 0, zintTotal = 0;
  std::string tableLengths;
  const size_t kTableCases = 14;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Encoding encoded = EncodeGs1128(cases[i].Bracketed().c_str(), nullptr);
    EXPECT_STREQ(encoded.refusal.Text(), "") << cases[i].Bracketed();
    fontStrings.push_back(encoded.text);
    svgs.push_back((dir / (std::to_string(i) + ".svg")).string());
    std::ofstream(svgs.back()) << glyphs::SvgOf(*family, fontStrings.back());
    ours.push_back(svgs.back().substr(0, svgs.back().size() - 4) + ".png");
    theirs.push_back((dir / ("zint-" + std::to_string(i) + ".png")).string());
    int status = -1;
    Capture({gTools.zint, "-b", "16", "--filetype=png", "-o", theirs.back(), "-d",
             cases[i].SquareBracketed()},
            &status);
    EXPECT_EQ(status, 0) << "zint refused " << cases[i].SquareBracketed();

    // Symbol characters from start to stop: ours one a byte but the closing
    // space; zint's from its modules, 11 a character and 2 more for the stop.
    const int ourCharacters = int(fontStrings.back().size()) - 1;
    const auto rows = ZintRows(gTools.zint, {"-b", "16"}, cases[i].SquareBracketed());
    const int zintCharacters = rows ? (int(ZintModules(*rows).size()) - 2) / 11 : 0;
    sameLength += ourCharacters == zintCharacters;
    shorter += ourCharacters < zintCharacters;
    longer += ourCharacters > zintCharacters;
    // zint leaves out the FNC1 after (235): that is less data, not a shorter
    // choice of sets.
    if (cases[i].Transmitted(false) == cases[i].Transmitted()) {
      EXPECT_LE(ourCharacters, zintCharacters) << cases[i].Bracketed() << ": longer than zint's";
    }
    ourTotal += ourCharacters;
    zintTotal += zintCharacters;
    if (i < kTableCases)
      tableLengths += "  " + cases[i].Bracketed() + ": " + std::to_string(ourCharacters) +
                      " symbol characters, zint " + std::to_string(zintCharacters) + "\n";
  }
  ASSERT_TRUE(SvgsToPngs(gTools.rsvgConvert, svgs, kDpi, kJobs)) << "rsvg-convert failed";
  std::vector<std::string> pngs = ours;
  pngs.insert(pngs.end(), theirs.begin(), theirs.end());
  const std::optional<Decoded> zbar = DecodeWithZbar(gTools.zbarimg, {"code128.enable"}, pngs);
  const std::optional<Decoded> zxing =
      DecodeWithZxing(gTools.zxingReader, {"--formats", "Code128", "--content-type"}, pngs);
  ASSERT_TRUE(zbar.has_value()) << "zbarimg failed";
  ASSERT_TRUE(zxing.has_value()) << "the ZXing reader failed";

  const auto one = [](const Decoded& decoded, const std::string& png) {
    const auto found = decoded.find(png);
    return found != decoded.end() && found->second.size() == 1 ? found->second[0] : Symbol{};
  };
  int zxingRead = 0, zbarRead = 0, zintRead = 0, reported = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string expected = cases[i].Transmitted();
    const Symbol byZxing = one(*zxing, ours[i]), byZbar = one(*zbar, ours[i]);
    const Symbol zint = one(*zxing, theirs[i]);
    const bool zxingOk = byZxing.type == "Code128 GS1" && byZxing.text == expected;
    const bool zbarOk =
        byZbar.type == "CODE-128" && byZbar.modifiers == "GS1" && byZbar.text == expected;
    const bool zintOk = zint.type == "Code128 GS1" && zint.text == cases[i].Transmitted(false);
    zxingRead += zxingOk, zbarRead += zbarOk, zintRead += zintOk;
    if (!(zxingOk && zbarOk && zintOk) && reported++ < kReportedFailures)
      ADD_FAILURE() << cases[i].Bracketed() << " -> " << Shown(fontStrings[i]) << ": should read "
                    << Shown(expected) << "; ZXing read " << byZxing.type << " "
                    << Shown(byZxing.text) << ", zbar " << byZbar.type << " " << byZbar.modifiers
                    << " " << Shown(byZbar.text) << ", ZXing of zint's symbol " << zint.type << " "
                    << Shown(zint.text);
  }
  std::printf("%-12s %4zu data: ZXing read %d as GS1, zbar %d as GS1, ZXing read zint's symbol as "
              "the data %d\n",
              "GS1128", cases.size(), zxingRead, zbarRead, zintRead);
  std::printf(
      "GS1128 symbol characters, start to stop: as many as zint in %d, fewer in %d, more in "
      "%d; in all %d, zint %d. The table:\n%s",
      sameLength, shorter, longer, ourTotal, zintTotal, tableLengths.c_str());
  EXPECT_EQ(zxingRead, int(cases.size()));
  EXPECT_EQ(zbarRead, int(cases.size()));
  EXPECT_EQ(zintRead, int(cases.size()));
}

// ITF-14, in both its fonts (bearers alone, and the frame), read by zbar and
// ZXing as a 14-digit Interleaved 2 of 5 whose last digit is the GTIN check
// digit; 13 digits typed give the check digit, 14 are checked.
TEST(ScanItf14, DecodersReadTheGtin) {
  std::mt19937 random(gSeed);
  std::vector<std::string> inputs = {"1234567890123", "00012345600012", "9999999999999",
                                     "0 0614141 00001", "1540014128876"};
  for (int i = 0; i < gRandomPerSymbology / 2; ++i) {
    std::string digits;
    for (int d = 0; d < 13; ++d) digits += char('0' + random() % 10);
    inputs.push_back(digits);
  }
  const std::filesystem::path dir = gWorkDir / "ITF14";
  std::filesystem::create_directories(dir);
  std::vector<std::string> svgs, expected;
  for (const glyphs::Family* family : {&glyphs::kItf14Family, &glyphs::kItf14FrameFamily})
    for (const std::string& input : inputs) {
      const Encoding result = EncodeItf14(input.c_str(), nullptr);
      const std::string fontString = result.text;
      ASSERT_FALSE(fontString.empty()) << input << ": " << result.refusal.Text();
      const std::string gtin = result.carried;
      int sum = 0;
      for (size_t i = 0; i < 13; ++i) sum += (i % 2 == 0 ? 3 : 1) * (gtin[i] - '0');
      ASSERT_EQ(gtin[13] - '0', (10 - sum % 10) % 10) << input;
      svgs.push_back(
          (dir / (std::string(family->id) + std::to_string(svgs.size()) + ".svg")).string());
      std::ofstream(svgs.back()) << glyphs::SvgOf(*family, fontString);
      expected.push_back(gtin);
    }
  ASSERT_TRUE(SvgsToPngs(gTools.rsvgConvert, svgs, 96, kJobs)) << "rsvg-convert failed";
  std::vector<std::string> pngs;
  for (const std::string& svg : svgs) pngs.push_back(svg.substr(0, svg.size() - 4) + ".png");
  const std::optional<Decoded> zbar = DecodeWithZbar(gTools.zbarimg, {"i25.enable"}, pngs);
  const std::optional<Decoded> zxing =
      DecodeWithZxing(gTools.zxingReader, {"--formats", "ITF"}, pngs);
  ASSERT_TRUE(zbar && zxing) << "a decoder failed";
  int zbarRead = 0, zxingRead = 0, reported = 0;
  for (size_t i = 0; i < pngs.size(); ++i) {
    const auto only = [&](const Decoded& decoded, const char* type) {
      return decoded.count(pngs[i]) && decoded.at(pngs[i]).size() == 1 &&
             decoded.at(pngs[i])[0].type == type && decoded.at(pngs[i])[0].text == expected[i];
    };
    const bool byZbar = only(*zbar, "I2/5"), byZxing = only(*zxing, "ITF");
    zbarRead += byZbar, zxingRead += byZxing;
    if (!(byZbar && byZxing) && reported++ < kReportedFailures)
      ADD_FAILURE() << expected[i] << ": zbar " << byZbar << ", ZXing " << byZxing << " ("
                    << pngs[i] << ")";
  }
  std::printf("%-12s %4zu data in two fonts: zbar read %d, ZXing read %d\n", "ITF14", pngs.size(),
              zbarRead, zxingRead);
  EXPECT_EQ(zbarRead, int(pngs.size()));
  EXPECT_EQ(zxingRead, int(pngs.size()));
}

// IMb, which neither decoder reads: its bars as zint --dump draws them, and
// the --read of the command, which decodes the bars, gives the digits typed.
TEST(ScanImb, BarsMatchZintDump) {
  std::mt19937 random(gSeed);
  const size_t routingLengths[] = {0, 5, 9, 11};
  int matched = 0;
  for (int round = 0; round < 40; ++round) {
    std::string tracking;
    for (int d = 0; d < 20; ++d) tracking += char('0' + random() % (d == 1 ? 5 : 10));
    std::string routing;
    for (size_t d = 0; d < routingLengths[round % 4]; ++d) routing += char('0' + random() % 10);
    const std::string fontString(EncodeImb((tracking + " " + routing).c_str(), nullptr).Text());
    const auto rows =
        ZintRows(gTools.zint, {"-b", "85"}, routing.empty() ? tracking : tracking + "-" + routing);
    ASSERT_TRUE(rows && rows->size() == 3) << "zint failed";
    std::string theirs;
    for (size_t column = 0; column < (*rows)[1].size(); column += 2) {
      const bool up = (*rows)[0][column] == '1', down = (*rows)[2][column] == '1';
      theirs += up && down ? 'F' : up ? 'A' : down ? 'D' : 'T';
    }
    theirs.resize(std::min(theirs.size(), kImbBars));
    matched += fontString.substr(1, kImbBars) == theirs;
    EXPECT_EQ(fontString.substr(1, kImbBars), theirs) << tracking << " " << routing;
    const std::optional<std::string> read =
        Capture({BARFONT_CLI_PATH, "--read", "IMB", tracking + " " + routing});
    EXPECT_EQ(read, tracking + routing + "\n");
  }
  std::printf("%-12s %4d data: %d bar for bar as zint --dump\n", "IMB", 40, matched);
}

// Told nothing of UPC-E, zbar reads a UPC-E of number system 0 as the
// EAN-13 of its expanded UPC-A.
TEST(UpceScan, ZbarExpandsToTheUpcA) {
  const glyphs::Family* family = glyphs::FindFamily("eanupc");
  ASSERT_NE(family, nullptr);
  const FunctionRow* row = FindFunction("UPCE");
  ASSERT_NE(row, nullptr);
  const std::filesystem::path dir = gWorkDir / "UPCE-expanded";
  std::filesystem::create_directories(dir);
  // Six digits, seven with the number system and eight with the check digit too. For 123456 the
  // last digit 6 expands to 12345 00006; with number system 0 and check digit 5 that is UPC-A
  // 012345000065, and a leading 0 makes it the EAN-13.
  const struct {
    const char* input;
    const char* ean13;
  } cases[] = {
      {"123456", "0012345000065"}, {"0123450", "0012000003455"}, {"01234531", "0012300000451"},
      {"654324", "0065430000020"}, {"000000", "0000000000000"},  {"999999", "0099999000092"},
  };
  std::vector<std::string> svgs, pngs;
  for (size_t i = 0; i < std::size(cases); ++i) {
    svgs.push_back((dir / (std::to_string(i) + ".svg")).string());
    std::ofstream(svgs.back()) << glyphs::SvgOf(*family, FontStringOf(*row, cases[i].input));
    pngs.push_back(svgs.back().substr(0, svgs.back().size() - 4) + ".png");
  }
  ASSERT_TRUE(SvgsToPngs(gTools.rsvgConvert, svgs, kDpi, kJobs)) << "rsvg-convert failed";
  // Enables EAN-13 and names no UPC-E setting, which is what makes zbar report the expanded number
  // here.
  const std::optional<Decoded> zbar = DecodeWithZbar(gTools.zbarimg, {"ean13.enable"}, pngs);
  ASSERT_TRUE(zbar.has_value()) << "zbarimg failed";
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::vector<Symbol> none;
    const std::vector<Symbol>& read = zbar->count(pngs[i]) ? zbar->at(pngs[i]) : none;
    EXPECT_EQ(ShownSymbols(read), ShownSymbols({{"EAN-13", cases[i].ean13}})) << cases[i].input;
  }
}

// GoogleTest builds this list during InitGoogleTest, before main reads the environment. The seed
// and the count still take effect, because the cases themselves are made inside the test bodies.
INSTANTIATE_TEST_SUITE_P(AllFunctions, Scan, testing::ValuesIn(Symbologies()),
                         [](const testing::TestParamInfo<Symbology>& param) {
                           // Becomes part of the test's name, so the function names must be unique
                           // and hold only letters, digits and underscores.
                           return std::string(param.param.function);
                         });

}  // namespace
}  // namespace barfont::scan

// Looks for the programs first, then settles the seed, the count and the work directory, all of
// which the tests read as globals and which must therefore be set before RUN_ALL_TESTS.
int main(int argc, char** argv) {
  using barfont::scan::gTools;
  testing::InitGoogleTest(&argc, argv);
  gTools = {barfont::scan::FindProgram("rsvg-convert"), barfont::scan::FindProgram("zbarimg"),
            barfont::scan::FindProgram("zint"), BARFONT_ZXING_READER};
  std::string missing;
  if (gTools.rsvgConvert.empty()) missing += " rsvg-convert (librsvg2-bin)";
  if (gTools.zbarimg.empty()) missing += " zbarimg (zbar-tools)";
  if (gTools.zint.empty()) missing += " zint (zint)";
  if (gTools.zxingReader.empty())
    missing += " the ZXing reader (libzxing-dev and libpng-dev at build time)";
  if (!missing.empty()) {
    std::printf("scan test skipped, missing:%s; scripts/deps installs them\n", missing.c_str());
    return barfont::scan::kSkipped;
  }
  // Unset leaves the built-in seed. Passing the seed printed by a failed run, with the same count,
  // draws the same data again on the same build.
  if (const char* seed = std::getenv("BARFONT_SCAN_SEED"))
    barfont::scan::gSeed = unsigned(std::atoi(seed));
  // A value of 50, or text that is not a number, still gives 200; 1000 gives 1000.
  if (const char* count = std::getenv("BARFONT_SCAN_RANDOM"))
    barfont::scan::gRandomPerSymbology = std::max(200, std::atoi(count));
  std::printf("%d random data per function from seed %u (BARFONT_SCAN_RANDOM, BARFONT_SCAN_SEED)\n",
              barfont::scan::gRandomPerSymbology, barfont::scan::gSeed);
  // A writable array, because mkdtemp replaces the X characters in place. Afterwards it holds the
  // real directory name, which the message at the end prints.
  char dir[] = "/tmp/barfont-scan-XXXXXX";
  if (mkdtemp(dir) == nullptr) return 1;
  barfont::scan::gWorkDir = dir;
  const int status = RUN_ALL_TESTS();
  // The images stay for a look when something failed.
  if (status == 0) std::filesystem::remove_all(barfont::scan::gWorkDir);
  else std::printf("images in %s\n", dir);
  return status;
}
