// What glyphs::Read makes of FontStrings the encoders never write: each
// symbol must be whole, in its order, or it reads as nothing. The encoders'
// own FontStrings are read in the CLI tests and against zbar in the scan test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyphs/families.h"
#include "glyphs/reading.h"

namespace barfont::glyphs {
namespace {

struct ReadCase {
  const Family* family;
  std::string fontString;
  ReadProblem problem;
  std::string text;  // when it reads
};

TEST(Read, WholeSymbolsOnly) {
  const std::vector<ReadCase> cases = {
      {&kEanUpcFamily, "V(23E5GH*STKLMS( ", ReadProblem::kNone, "1234567890128"},
      {&kEanUpcFamily, "(23E5GH*STKLMS( ", ReadProblem::kNone, "1234567890128"},  // no readable digit
      {&kEanUpcFamily, "V(23E5GH*STKLMS(", ReadProblem::kNone, "1234567890128"},
      {&kEanUpcFamily, "V(23E5GH*STKLM( ", ReadProblem::kNotWhole, ""},      // a digit short
      {&kEanUpcFamily, "V(23E5GH*STKLMS ", ReadProblem::kNotWhole, ""},      // no closing guard
      {&kEanUpcFamily, "V(23E5GH*STKLM2( ", ReadProblem::kNotWhole, ""},     // set A on the right
      {&kEanUpcFamily, "V(2KE5GH*STKLMS( ", ReadProblem::kNotWhole, ""},     // set C on the left
      {&kEanUpcFamily, "V(2BE5GH*STKLMS( ", ReadProblem::kNotWhole, ""},     // sets of no leading digit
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
      {&kCode128Family, "\xcc" "AB!\xce ", ReadProblem::kNone, "AB"},
      {&kCode128Family, "\xcd,B\xc8xq\xce ", ReadProblem::kNone, "1234x"},
      {&kCode128Family, "\xcc" "A\xce" "B!\xce ", ReadProblem::kNotWhole, ""},
      {&kCode128Family, "\xcc\xce ", ReadProblem::kNotWhole, ""},  // not even a check character
      {&kCode128Family, "\xcb" "a!\xce ", ReadProblem::kNone, std::string(1, '\x01')},  // set A control
      {&kI2of5Family, "\xcb-L\xcc ", ReadProblem::kNone, "1243"},
      {&kI2of5Family, "\xcb-L ", ReadProblem::kNotWhole, ""},
      {&kPostnetFamily, "(123455) ", ReadProblem::kNone, "123455"},
      {&kMsiFamily, "(12A) ", ReadProblem::kNoGlyph, ""},
      // The extension's closing no-break space is a quiet zone like the space.
      {&kEanUpcFamily, "V(23E5GH*STKLMS(\xa0", ReadProblem::kNone, "1234567890128"},
      {&kEanUpcFamily, "V(23E5GH*STKLMS( +#!$\xa0", ReadProblem::kNone, "1234567890128 12"},
      {&kCode39Family, "!ABC=12!\xa0", ReadProblem::kNone, "ABC 12"},
      {&kCodabarFamily, "A12B\xa0", ReadProblem::kNone, "A12B"},
      {&kCode128Family, "\xcc" "AB!\xce\xa0", ReadProblem::kNone, "AB"},
      {&kI2of5Family, "\xcb-L\xcc\xa0", ReadProblem::kNone, "1243"},
      {&kPostnetFamily, "(123455)\xa0", ReadProblem::kNone, "123455"},
      {&kMsiFamily, "(1234)\xa0", ReadProblem::kNone, "1234"},
  };
  Reading reading;
  for (const ReadCase& c : cases) {
    Read(*c.family, c.fontString, reading);
    EXPECT_EQ(reading.problem, c.problem) << c.family->id << " \"" << c.fontString << "\"";
    EXPECT_EQ(reading.Text(), c.text) << c.family->id << " \"" << c.fontString << "\"";
  }
}

}  // namespace
}  // namespace barfont::glyphs
