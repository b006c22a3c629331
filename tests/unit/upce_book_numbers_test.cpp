// UPC-E, ISBN and ISSN: what each typed form carries, read back through the
// font's glyphs as a scanner reads the barcode, and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addin/registry.h"
#include "encoders/eanupc/eanupc.h"
#include "encoders/eanupc/upce_rules.h"
#include "glyphs/families.h"
#include "glyphs/reading.h"

namespace barfont {
namespace {

// What a scanner reads from the FontString of `input`, or "refused: " and
// the reason.
std::string Scanned(Encoder encode, const std::string& input, const char* option = nullptr) {
  const Encoding result = encode(input.c_str(), option);
  if (result.Refused()) return std::string("refused: ") + result.refusal.Text();
  glyphs::Reading reading;
  glyphs::Read(glyphs::kEanUpcFamily, result.text, reading);
  EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNone) << input << " -> " << result.text;
  EXPECT_EQ(reading.Text(), result.Carried()) << input;
  return std::string(reading.Text());
}

struct Case {
  std::string input, scanned;
};

TEST(UPCE, EachTypedFormCarriesTheEightDigits) {
  const Case cases[] = {
      {"123456", "01234565"},        // number system 0 assumed
      {"0123456", "01234565"},       // the number system first
      {"01234565", "01234565"},      // and the check digit last
      {" 0-123456-5 ", "01234565"},  // separators
      {"1123456", "11234562"},       // number system 1: the other parity
      {"012345000065", "01234565"},  // a UPC-A, zero suppressed: last digit 5 to 9
      {"012000004575", "01245705"},  // manufacturer ending 000 to 200: last digit 0 to 2
      {"045600000081", "04560831"},  // manufacturer ending 00: last digit 3
      {"045670000080", "04567840"},  // manufacturer ending 0: last digit 4
      {"000000", "00000000"},
      // The add-on: after a space, or told by the count as EAN-13's.
      {"01234565 12", "01234565 12"},
      {"123456 12345", "01234565 12345"},
      {"012345652", "01234565 52"},  // 9 digits: 7 and an add-on of 2
      {"0123456512", "01234565 12"},
      {"012345 65", "00123457 65"},  // the space tells 6 and an add-on, not 8
      {"01234565", "01234565"},      // without it, 8 digits
      // Separators anywhere; the last space tells where an add-on starts.
      {"0-1-2-3-4-5-6-5", "01234565"},
      {"1-2-3-4-5-6", "01234565"},
      {"0123 4565", "01234565"},  // a space with 4 after it: no add-on
      {"0123456 12", "01234565 12"},
      {"0123456  12", "01234565 12"},
      {"0123 456 12", "01234565 12"},  // the last space tells
      {"0123456 1-2", "01234565 12"},  // a hyphen after it: the count tells
      {"123456 12-345", "01234565 12345"},
      {"0 12345 00006 5 12", "01234565 12"},
      {"012345-0000-65-12345", "01234565 12345"},
      {"        01234565", "01234565"},
      {"01234565        ", "01234565"},
      {"1234567", "12345670"},
  };
  for (const Case& c : cases) EXPECT_EQ(Scanned(EncodeUPCE, c.input), c.scanned) << c.input;
}

// Spaces at the ends of the text are trimmed; a space between the main
// number and the add-on marks where the add-on starts wherever it stands,
// while one inside the main number, or a hyphen, leaves it to the count.
TEST(UPCE, ASpaceMarksTheAddOnWhereverItStands) {
  const Case cases[] = {
      {"012345 65", "00123457 65"},      // between: 6 and an add-on of 2
      {" 012345 65", "00123457 65"},     // leading
      {"012345 65 ", "00123457 65"},     // trailing
      {"  012345 65  ", "00123457 65"},  // both
      {"012345  65", "00123457 65"},     // doubled
      {"012345  65  ", "00123457 65"},   // doubled and trailing
      {"01 2345 65 ", "00123457 65"},    // inside the main number too: the last one tells
      {"0123 4565 ", "01234565"},        // inside the main number only: 8 digits
      {"01234565 ", "01234565"},         // trailing, no add-on
      {" 01234565", "01234565"},         // leading, no add-on
      {"012345-65 ", "01234565"},        // a hyphen: the count tells 8
      {"0123456 12 ", "01234565 12"},    // the space and the count agree
      {"123456 12345 ", "01234565 12345"},
      {"012345 6-5 ", "01234565"},  // a hyphen after the space: the count tells
  };
  for (const Case& c : cases) EXPECT_EQ(Scanned(EncodeUPCE, c.input), c.scanned) << c.input;
}

TEST(UPCE, RefusesWithTheReason) {
  const Case cases[] = {
      {"12345", "it takes 6, 7 or 8 digits or the 12 of a UPC-A"},
      {"2123456", "number system 2: a UPC-E carries number system 0 or 1 only"},
      {"912345000065", "number system 9"},
      {"01234566", "the check digit is 5, the text has 6"},
      {"012345678905", "the UPC-A 012345678905 has no zero-suppressed form"},
      {"012000004571", "the check digit is 5, the text has 1"},
      {"456008", "the UPC-E of the UPC-A 04560000008 is 456083"},  // not 456084: rule 2 first
      {"120453", "the UPC-E of the UPC-A 01200000045 is 120450"},
      {"0123456789012345678", "the text holds 19"},
      {"12345a", "a character other than digits, spaces and hyphens"},
      {"123456X", "a character other than digits"},
      {"0x23456", "a character other than digits"},
      {"01234565 1234x", "a character other than digits"},
      // Bytes whose low seven bits are a digit, a hyphen, a space or X.
      {"0123\xB0"
       "565",
       "a character other than digits"},
      {"0123\xAD"
       "4565",
       "a character other than digits"},
      {"01234\xA0"
       "565",
       "a character other than digits"},
      {"0123456\xD8", "a character other than digits"},
      {"0123-4567-8901-2345-6789-0123-4567-89", "the text holds 30"},
      {std::string(255, '\xFF'), "a character other than digits"},
      {std::string(255, '7'), "the text holds 255"},
  };
  for (const Case& c : cases) {
    const std::string scanned = Scanned(EncodeUPCE, c.input);
    EXPECT_TRUE(scanned.starts_with("refused: ") && scanned.find(c.scanned) != std::string::npos)
        << c.input << ": " << scanned;
  }
}

// Every six digits expand to a UPC-A that suppresses to six digits of the
// same expansion: themselves, or (for those of more than one form) the
// form a UPC-E takes.
TEST(UPCE, ZeroSuppressionAndExpansionAgreeForEverySixDigits) {
  char six[upce::kDigits], upca[upce::kUpcaData], back[upce::kDigits], again[upce::kUpcaData];
  int forms = 0;
  for (int value = 0; value < 1000000; ++value) {
    for (int k = 5, v = value; k >= 0; --k, v /= 10) six[k] = static_cast<char>('0' + v % 10);
    upce::Expand('0', six, upca);
    ASSERT_TRUE(upce::Suppress(upca, back)) << std::string(upca, 11);
    upce::Expand('0', back, again);
    ASSERT_EQ(std::string(again, 11), std::string(upca, 11)) << std::string(six, 6);
    const bool form = std::memcmp(back, six, upce::kDigits) == 0;
    ASSERT_EQ(upce::IsSuppressedForm(six), form) << std::string(six, 6);
    forms += form;
  }
  // The other forms: d3 of 0 to 2 before a last digit 3, d4 of 0 before 4,
  // d5 of 0 before 5 to 9.
  EXPECT_EQ(forms, 1000000 - 3 * 10000 - 10000 - 5 * 10000);
}

// The number sets carry the number system and the check digit; a symbol
// whose sets give a check digit the expanded UPC-A does not have is no
// UPC-E a scanner reads.
TEST(UPCE, ReadingChecksTheDigitTheNumberSetsCarry) {
  const std::string fontString = EncodeUPCE("01234565", nullptr).text;
  ASSERT_EQ(fontString, "U(B23EF6)u ");
  glyphs::Reading reading;
  std::string changed = fontString;
  changed[2] = '1';  // set A for set B: the sets now tell another check digit
  glyphs::Read(glyphs::kEanUpcFamily, changed, reading);
  EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNotWhole);
  changed = fontString;
  changed[8] = '(';  // no end guard
  glyphs::Read(glyphs::kEanUpcFamily, changed, reading);
  EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNotWhole);
  changed = fontString;
  changed[2] = 'b';  // a UPC-A first digit's guard-long bars
  glyphs::Read(glyphs::kEanUpcFamily, changed, reading);
  EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNotWhole);
}

TEST(ISBN, TheStandardsExamplesAndTheirForms) {
  const Case cases[] = {
      {"978-3-16-148410-0", "9783161484100"},
      {"ISBN 978-3-16-148410-0", "9783161484100"},
      {"isbn-13: 978 3 16 148410 0", "9783161484100"},
      {"0-306-40615-2", "9780306406157"},  // ISBN-10 made 978
      {"ISBN-10 0306406152", "9780306406157"},
      {"0-8044-2957-X", "9780804429573"},  // check digit X
      {"0-8044-2957-x", "9780804429573"},
      {"979-10-90636-07-1", "9791090636071"},
      {"978-3-16-148410-0 51234", "9783161484100 51234"},  // price add-on
      {"0-306-40615-2 90000", "9780306406157 90000"},
      {"0-8044-2957-X 51234", "9780804429573 51234"},
      {"ISBN 0 8044 2957 x", "9780804429573"},
      {"ISBN-13:978-3-16-148410-0", "9783161484100"},
      {"ISBN978-3-16-148410-0", "9783161484100"},
      {"ISBN 978 3 16 148410 0 51234", "9783161484100 51234"},
      {"  ISBN:  0-306-40615-2  ", "9780306406157"},
      {"9-7-8-3-1-6-1-4-8-4-1-0-0", "9783161484100"},
  };
  for (const Case& c : cases) EXPECT_EQ(Scanned(EncodeISBN, c.input), c.scanned) << c.input;
}

TEST(ISBN, RefusesRatherThanMends) {
  const Case cases[] = {
      {"978-3-16-148410-1", "the check digit is 0, the text has 1"},
      {"0-306-40615-3", "the check digit is 2, the text has 3"},
      {"0-8044-2957-3", "the check digit is X, the text has 3"},
      {"977-3-16-148410-0", "an ISBN-13 starts with 978 or 979, this one with 977"},
      {"978-3-16-14841", "an ISBN has 10 or 13 digits"},
      {"978-3-16-148410-0 12", "an ISBN has 10 or 13 digits"},  // no 2-digit add-on
      {"978316148410051234", "an ISBN has 10 or 13 digits"},    // the add-on after a space
      {"X-306-40615-2", "only the check digit of an ISBN-10 is X"},
      {"978-3-16-148410-X", "only the check digit of an ISBN-10 is X"},
      {"ISBN: 978/3/16", "a character other than digits, hyphens, spaces"},
      {"978-3-16-148410-0\xB1", "a character other than digits, hyphens, spaces"},
      {"978-3-16-1484\xB0"
       "10-0",
       "a character other than digits, hyphens, spaces"},
      {"ISBN-1 978-3-16-148410-0", "an ISBN has 10 or 13 digits"},  // "-1" is no label
      {"978-3-16-148410-0 5-1234", "an ISBN has 10 or 13 digits"},
      {"0-8044-2957-X-51234", "an ISBN has 10 or 13 digits"},
      {"978316148410051234 ", "an ISBN has 10 or 13 digits"},
      {"", "an ISBN has 10 or 13 digits"},
  };
  for (const Case& c : cases) {
    const std::string scanned = Scanned(EncodeISBN, c.input);
    EXPECT_TRUE(scanned.starts_with("refused: ") && scanned.find(c.scanned) != std::string::npos)
        << c.input << ": " << scanned;
  }
}

TEST(ISSN, TheStandardsExampleAndTheVariant) {
  const Case cases[] = {
      {"ISSN 0317-8471", "9770317847001"},
      {"03178471", "9770317847001"},
      {"issn: 0317 8471 05", "9770317847001 05"},  // issue add-on
      {"2434-561X", "9772434561006"},              // check digit X
      {"2434-561x", "9772434561006"},
      {"2434-561X 12", "9772434561006 12"},
      {"ISSN:0317-8471", "9770317847001"},
      {"0-3-1-7-8-4-7-1", "9770317847001"},
  };
  for (const Case& c : cases) EXPECT_EQ(Scanned(EncodeISSN, c.input), c.scanned) << c.input;

  const struct {
    const char* variant;
    std::string scanned;
  } variants[] = {
      {"", "9770317847001"},
      {"  ", "9770317847001"},
      {"00", "9770317847001"},
      {"03", "9770317847032"},
      {"3", "9770317847032"},  // a number that lost its leading zero
      {" 17 ", "9770317847179"},
      {"123", "refused: the variant is 2 digits, 00 to 99"},
      {"a", "refused: the variant is 2 digits, 00 to 99"},
  };
  for (const auto& v : variants)
    EXPECT_EQ(Scanned(EncodeISSN, "0317-8471", v.variant), v.scanned) << v.variant;
  EXPECT_EQ(Scanned(EncodeISSN, "0317-8471", nullptr), "9770317847001");
}

TEST(ISSN, RefusesRatherThanMends) {
  const Case cases[] = {
      {"0317-8472", "the check digit is 1, the text has 2"},
      {"0317-847", "an ISSN has 8 characters"},
      {"0317-8471 123", "an ISSN has 8 characters"},
      {"X317-8471", "only the check digit of an ISSN is X"},
      {"ISSN 0317_8471", "a character other than digits"},
      {"ISSN 0317-847\xB1", "a character other than digits"},
      {"0317-8471 0-5", "an ISSN has 8 characters"},
  };
  for (const Case& c : cases) {
    const std::string scanned = Scanned(EncodeISSN, c.input);
    EXPECT_TRUE(scanned.starts_with("refused: ") && scanned.find(c.scanned) != std::string::npos)
        << c.input << ": " << scanned;
  }
}

// What the command compares the reading with: the digits the barcode
// carries, not the typed text; nothing for a refusal.
TEST(BookNumbers, CarriedIsWhatTheBarcodeHolds) {
  EXPECT_STREQ(EncodeISBN("ISBN 0-306-40615-2 51234", nullptr).carried, "9780306406157 51234");
  EXPECT_STREQ(EncodeISSN("0317-8471 05", "03").carried, "9770317847032 05");
  EXPECT_STREQ(EncodeISSN("0317-8472", nullptr).carried, "");
  EXPECT_STREQ(EncodeUPCE("123456 12", nullptr).carried, "01234565 12");
  EXPECT_STREQ(EncodeUPCE("01234566", nullptr).carried, "");
}

}  // namespace
}  // namespace barfont

namespace barfont {
namespace {

// A linear row's option is either its own, before the strict argument
// (ISSN's variant), or a part of its text (IMB's routing code).
TEST(Registry, LinearRowsSayHowTheyReadTheirOption) {
  for (const FunctionRow& row : kFunctions) {
    if (row.kind != FunctionKind::kLinear || row.GivesPlainText()) continue;
    if (row.optionAfterText) {
      EXPECT_FALSE(row.takesStrict) << row.hostName;
    }
    if (row.Arguments().size() == 1) {
      EXPECT_FALSE(row.optionAfterText) << row.hostName;
    } else {
      EXPECT_NE(row.takesStrict, row.optionAfterText) << row.hostName;
    }
  }
}

}  // namespace
}  // namespace barfont
