// What glyphs::Read makes of FontStrings the encoders never write: each
// symbol must be whole, in its order, or it reads as nothing. The encoders'
// own FontStrings are read in the CLI tests and against zbar in the scan test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "encoders/code128/code128_rules.h"
#include "glyphs/families.h"
#include "glyphs/reading.h"
#include "glyphs/symbol_table.h"

namespace barfont::glyphs {
namespace {

struct ReadCase {
  const Family* family;
  std::string fontString;
  ReadProblem problem;
  std::string text;  // when it reads
};

void ExpectReadings(const std::vector<ReadCase>& cases) {
  Reading reading;
  for (const ReadCase& c : cases) {
    Read(*c.family, c.fontString, reading);
    const std::string where = std::string(c.family->id) + " \"" + c.fontString.substr(0, 40) +
                              "\" (" + std::to_string(c.fontString.size()) + " bytes)";
    EXPECT_EQ(reading.problem, c.problem) << where;
    EXPECT_EQ(reading.Text(), c.text) << where;
  }
}

TEST(Read, WholeSymbolsOnly) {
  const std::vector<ReadCase> cases = {
      {&kEanUpcFamily, "V(23E5GH*STKLMS( ", ReadProblem::kNone, "1234567890128"},
      {&kEanUpcFamily, "(23E5GH*STKLMS( ", ReadProblem::kNone,
       "1234567890128"},  // no readable digit
      {&kEanUpcFamily, "V(23E5GH*STKLMS(", ReadProblem::kNone, "1234567890128"},
      {&kEanUpcFamily, "V(23E5GH*STKLM( ", ReadProblem::kNotWhole, ""},   // a digit short
      {&kEanUpcFamily, "V(23E5GH*STKLMS ", ReadProblem::kNotWhole, ""},   // no closing guard
      {&kEanUpcFamily, "V(23E5GH*STKLM2( ", ReadProblem::kNotWhole, ""},  // set A on the right
      {&kEanUpcFamily, "V(2KE5GH*STKLMS( ", ReadProblem::kNotWhole, ""},  // set C on the left
      {&kEanUpcFamily, "V(2BE5GH*STKLMS( ", ReadProblem::kNotWhole,
       ""},  // sets of no leading digit
      {&kEanUpcFamily, "V(23E5GH*STKLMS( +#!$ ", ReadProblem::kNone, "1234567890128 12"},
      {&kEanUpcFamily, "V(23E5GH*STKLMS( +#!$!% ", ReadProblem::kNotWhole, ""},  // a 3-digit add-on
      {&kEanUpcFamily, "V(23E5GH*STKLMS( +#$ ", ReadProblem::kNotWhole, ""},     // no separator
      {&kEanUpcFamily, "(1234*PQRK( ", ReadProblem::kNone, "12345670"},
      {&kEanUpcFamily, "(12D4*PQRK( ", ReadProblem::kNotWhole, ""},  // set B in an EAN-8
      {&kEanUpcFamily, "V(b23456*RSTKLm(W ", ReadProblem::kNone, "123456789012"},
      {&kEanUpcFamily, "V(b2D456*RSTKLm(W ", ReadProblem::kNotWhole, ""},  // a UPC-A not led by 0
      {&kEanUpcFamily, "V(23E5GH*ST\xe9LMS( ", ReadProblem::kNoGlyph, ""},
      {&kCode39Family, "!ABC=12! ", ReadProblem::kNone, "ABC 12"},
      {&kCode39Family, "!AB!C! ", ReadProblem::kNotWhole, ""},  // a stop inside
      {&kCode39Family, "!AB ", ReadProblem::kNotWhole, ""},
      {&kCode39Family, "!! ", ReadProblem::kNone, ""},
      {&kCodabarFamily, "A12B ", ReadProblem::kNone, "A12B"},
      {&kCodabarFamily, "12B ", ReadProblem::kNotWhole, ""},
      // Start B, "AB", check, stop; then start C, 12, 34, Code B, "x", check, stop.
      {&kCode128Family,
       "\xcc"
       "AB!\xce ",
       ReadProblem::kNone, "AB"},
      {&kCode128Family, "\xcd,B\xc8xq\xce ", ReadProblem::kNone, "1234x"},
      {&kCode128Family,
       "\xcc"
       "A\xce"
       "B!\xce ",
       ReadProblem::kNotWhole, ""},
      {&kCode128Family, "\xcc\xce ", ReadProblem::kNotWhole, ""},  // not even a check character
      {&kCode128Family,
       "\xcb"
       "a!\xce ",
       ReadProblem::kNone, std::string(1, '\x01')},  // set A control
      {&kI2of5Family, "\xcb-L\xcc ", ReadProblem::kNone, "1243"},
      {&kI2of5Family, "\xcb-L ", ReadProblem::kNotWhole, ""},
      {&kPostnetFamily, "(123455) ", ReadProblem::kNone, "123455"},
      {&kMsiFamily, "(12A) ", ReadProblem::kNoGlyph, ""},
      // The extension's closing no-break space is a quiet zone like the space.
      {&kEanUpcFamily, "V(23E5GH*STKLMS(\xa0", ReadProblem::kNone, "1234567890128"},
      {&kEanUpcFamily, "V(23E5GH*STKLMS( +#!$\xa0", ReadProblem::kNone, "1234567890128 12"},
      {&kCode39Family, "!ABC=12!\xa0", ReadProblem::kNone, "ABC 12"},
      {&kCodabarFamily, "A12B\xa0", ReadProblem::kNone, "A12B"},
      {&kCode128Family,
       "\xcc"
       "AB!\xce\xa0",
       ReadProblem::kNone, "AB"},
      {&kI2of5Family, "\xcb-L\xcc\xa0", ReadProblem::kNone, "1243"},
      {&kPostnetFamily, "(123455)\xa0", ReadProblem::kNone, "123455"},
      {&kMsiFamily, "(1234)\xa0", ReadProblem::kNone, "1234"},
  };
  ExpectReadings(cases);
}

// Start C, `pairs` times the pair 12, check, stop: 2 * pairs digits.
std::string Code128SetC(size_t pairs) {
  std::string fontString(1, static_cast<char>(kCode128StartC));
  int32_t sum = StartValueOf(kCode128StartC);
  for (size_t i = 1; i <= pairs; ++i) {
    fontString += static_cast<char>(Code128FontByte(12));
    sum += static_cast<int32_t>(i) * 12;
  }
  return fontString + static_cast<char>(Code128CheckFontByte(sum)) +
         static_cast<char>(kCode128Stop);
}

std::string Repeated(std::string_view part, size_t times) {
  std::string all;
  for (size_t i = 0; i < times; ++i) all += part;
  return all;
}

// Longer FontStrings than a cell holds, as 2D and GS1 work will read: a text
// up to kMaxReading reads, a longer one is refused and nothing is written
// past the reading (which the sanitize build checks).
TEST(Read, AnyLength) {
  const std::string add600 = "+" + Repeated("#!", 599) + "#";
  const std::vector<ReadCase> cases = {
      {&kCode128Family, Code128SetC(256), ReadProblem::kNone, Repeated("12", 256)},  // exactly full
      {&kCode128Family, Code128SetC(257), ReadProblem::kNotWhole, ""},
      {&kCode128Family, Code128SetC(300), ReadProblem::kNotWhole, ""},  // 303 bytes
      {&kCode128Family, Code128SetC(5000), ReadProblem::kNotWhole, ""},
      {&kCode39Family, "!" + std::string(512, 'A') + "! ", ReadProblem::kNone,
       std::string(512, 'A')},
      {&kCode39Family, "!" + std::string(513, 'A') + "! ", ReadProblem::kNotWhole, ""},
      {&kCode39Family, std::string(2000, ' ') + "!ABC!" + std::string(2000, ' '),
       ReadProblem::kNone, "ABC"},
      {&kCode39Family, "!" + std::string(600, 'A') + "\xe9! ", ReadProblem::kNoGlyph, ""},
      {&kI2of5Family, "\xcb" + std::string(300, '-') + "\xcc ", ReadProblem::kNotWhole, ""},
      {&kPostnetFamily, "(" + std::string(600, '1') + ") ", ReadProblem::kNotWhole, ""},
      {&kCodabarFamily, "A" + std::string(511, '1') + "B ", ReadProblem::kNotWhole, ""},
      {&kEanUpcFamily, "V(23E5GH*STKLMS( " + add600 + " ", ReadProblem::kNotWhole,
       ""},  // a 600-digit add-on
  };
  ExpectReadings(cases);
}

// Each family looks its bytes up in its own table, made from its own glyphs.
TEST(Read, EachFamilyReadsByItsOwnGlyphs) {
  for (const Family* family : Families())
    for (int byte = 0; byte < 256; ++byte) {
      const SymbolEntry& entry = (*family->symbols)[static_cast<uint8_t>(byte)];
      const Glyph* glyph = FindGlyph(*family, static_cast<uint8_t>(byte));
      if (glyph == nullptr) {
        EXPECT_EQ(entry.role, SymbolEntry::kNoGlyph) << family->id << " " << byte;
        continue;
      }
      EXPECT_EQ(entry.role, glyph->symbol.role) << family->id << " " << byte;
      EXPECT_EQ(entry.value, glyph->symbol.value) << family->id << " " << byte;
    }
}

}  // namespace
}  // namespace barfont::glyphs
