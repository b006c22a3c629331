#include "encoders/numeric/numeric.h"
#include "tests/unit/legacy_writers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace barfont {
namespace {

struct Case {
  std::string input, expected;
};

// A FontString from its byte values.
std::string Bytes(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) text += static_cast<char>(code);
  return text;
}

std::string Repeat(const std::string& part, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += part;
  return text;
}

using Encoder = const char* (*)(const char*);

void ExpectCases(Encoder encode, std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(std::string(encode(c.input.c_str())), c.expected) << c.input;
}

// Pair characters: 00 to 93 at 33 to 126, 94 to 99 at 197 to 202.
TEST(EncodeI2of5, PairsTheDigitsWithALeadingZeroOnAnOddCount) {
  const std::string of1234 = Bytes({203, 45, 67, 204, 32});
  const std::string of123 = Bytes({203, 34, 56, 204, 32});  // "0123"
  ExpectCases(EncodeI2of5,
              {
                  {"1234", of1234},
                  {"123", of123},
                  {"1-23", of123},
                  {"\xE9"
                   "1\t2x\xFF"
                   "3",
                   of123},
                  {"  12 34  ", of1234},
                  {"93", Bytes({203, 126, 204, 32})},
                  {"94", Bytes({203, 197, 204, 32})},
                  {"99", Bytes({203, 202, 204, 32})},
                  {"9999", Bytes({203, 202, 202, 204, 32})},
                  {"5", Bytes({203, 38, 204, 32})},
                  {"0", Bytes({203, 33, 204, 32})},
                  {"ABC", Bytes({203, 204, 32})},
                  {"   ", Bytes({203, 204, 32})},
                  // Pairs 12, 34, 56, 78, 90, four times over.
                  {Repeat("1234567890", 4),
                   Bytes({203}) + Repeat(Bytes({45, 67, 89, 111, 123}), 4) + Bytes({204, 32})},
              });
}

TEST(EncodeI2of5Mod10, AddsTheCheckDigitWithALeadingZeroOnAnEvenCount) {
  ExpectCases(EncodeI2of5Mod10, {
                                    // 01234: 4x3 + 3x1 + 2x3 + 1x1 = 22, check 8; pairs 01 23 48.
                                    {"1234", Bytes({203, 34, 56, 81, 204, 32})},
                                    // 3x3 + 2x1 + 1x3 = 14, check 6; pairs 12 36.
                                    {"123", Bytes({203, 45, 69, 204, 32})},
                                    {"1a2-3", Bytes({203, 45, 69, 204, 32})},
                                    // 7x3 = 21, check 9.
                                    {"7", Bytes({203, 112, 204, 32})},
                                    // 012345670: sum 52, check 8; pairs 01 23 45 67 08.
                                    {"12345670", Bytes({203, 34, 56, 78, 100, 41, 204, 32})},
                                    // 9x3 + 3x1 + 9x3 = 57, check 3; pairs 93 93.
                                    {"939", Bytes({203, 126, 126, 204, 32})},
                                    // 9x3 + 4x1 + 9x3 = 58, check 2; pairs 94 92.
                                    {"949", Bytes({203, 197, 125, 204, 32})},
                                    // 099: 9x3 + 9x1 = 36, check 4; pairs 09 94.
                                    {"99", Bytes({203, 42, 197, 204, 32})},
                                    // "00": the leading zero and the check digit of nothing.
                                    {"ABC", Bytes({203, 33, 204, 32})},
                                    {"   ", Bytes({203, 33, 204, 32})},
                                });
}

TEST(EncodeI2of5Mod10, LongInputIsEncodedWhole) {
  // 0 and 1234567890 four times: every block weighs 0x1 + 9x3 + 8x1 + 7x3 +
  // 6x1 + 5x3 + 4x1 + 3x3 + 2x1 + 1x3 = 95 from the right, so the sum is 380,
  // check 0. Pairs 01 23 45 67 89, four times, then 00.
  const std::string expected =
      Bytes({203}) + Repeat(Bytes({34, 56, 78, 100, 122}), 4) + Bytes({33, 204, 32});
  EXPECT_EQ(EncodeI2of5Mod10(Repeat("1234567890", 4).c_str()), expected);
}

// The digit texts hold 255 characters: the "0" in front (and for mod 10 the
// check digit) must still fit.
TEST(EncodeI2of5, MoreDigitsThanTheDigitTextsHoldGiveTheEmptyText) {
  const std::string pairsOf11 = Bytes({203}) + std::string(127, 44) + Bytes({204, 32});
  ExpectCases(EncodeI2of5, {
                               {std::string(254, '1'), pairsOf11},
                               // A trimmed input of 256 characters is read whole.
                               {"a" + std::string(254, '1') + "b", pairsOf11},
                               {std::string(255, '1'), ""},
                               {std::string(256, '1'), ""},
                               {std::string(400, '1'), ""},
                           });
  ExpectCases(
      EncodeI2of5Mod10,
      {
          // 253 ones: the weights 3, 1, ... 3 give 127x3 + 126 = 507, check 3.
          {std::string(253, '1'), Bytes({203}) + std::string(126, 44) + Bytes({46, 204, 32})},
          {std::string(254, '1'), ""},
          {std::string(400, '1'), ""},
      });
}

TEST(EncodeCodabar, KeepsDigitsAndSixPunctuationMarksBetweenAAndB) {
  ExpectCases(EncodeCodabar, {
                                 {"12.50$", "A12.50$B "},
                                 {"A123B", "A123B "},
                                 {"C12D", "A12B "},
                                 {"a1b2c3d", "A123B "},
                                 {"  12 34  ", "A1234B "},
                                 {"0123456789$+-/.:", "A0123456789$+-/.:B "},
                                 {"*#,;=\t\xC0"
                                  "7",
                                  "A7B "},
                                 {"abc", "AB "},
                                 {"   ", "AB "},
                                 {Repeat("12:34-56/7.", 4), "A" + Repeat("12:34-56/7.", 4) + "B "},
                             });
}

TEST(EncodeCodabar, MoreThan252KeptCharactersGiveTheEmptyText) {
  const std::string full(252, '$');
  ExpectCases(EncodeCodabar, {
                                 {full, "A" + full + "B "},
                                 {"x" + full + "yyy", "A" + full + "B "},
                                 {full + "1", ""},
                                 {std::string(400, '5'), ""},
                             });
}

TEST(EncodePostnet, AddsTheCheckDigitOfThePlainSum) {
  ExpectCases(EncodePostnet,
              {
                  {"12345", "(123455) "},           // sum 15
                  {"12345-6789", "(1234567895) "},  // sum 45
                  {"  12345", "(123455) "},
                  {"12345  ", "(123455) "},
                  {"1a2\xB3 3", "(1234) "},  // sum 6
                  {"19", "(190) "},          // sum 10: 0, not 10
                  {"ABC", "(0) "},
                  {"   ", "(0) "},
                  {std::string(40, '9'), "(" + std::string(40, '9') + "0) "},  // sum 360
              });
}

TEST(EncodePostnet, MoreThan251DigitsGiveTheEmptyText) {
  const std::string full(251, '1');  // sum 251, check 9
  ExpectCases(EncodePostnet, {
                                 {full, "(" + full + "9) "},
                                 {"-" + full + "-", "(" + full + "9) "},
                                 {full + "1", ""},
                                 {std::string(400, '1'), ""},
                             });
}

// A trim keeps at most 256 characters, so only a long input shows the order of
// the trims: Postnet trims the right first and keeps the first 256 characters
// of the whole input; MSI trims the left first and keeps 256 from the first
// digit on.
TEST(EncodePostnet, TrimsTheRightFirst) {
  const std::string input = std::string(200, ' ') + std::string(200, '1');
  EXPECT_EQ(EncodePostnet(input.c_str()), "(" + std::string(56, '1') + "4) ");  // sum 56
  EXPECT_EQ(EncodeMSI(input.c_str()), "(" + std::string(200, '1') + "0) ");
}

TEST(EncodeMSI, DoublesTheEvenPositionsCountedFromTheLeft) {
  ExpectCases(EncodeMSI, {
                             // 1 + 3 = 4; 24 x 2 = 48, 4 + 8 = 12; total 16.
                             {"1234", "(12344) "},
                             {" 12-34 ", "(12344) "},
                             // 1 + 3 = 4; 2 x 2 = 4; total 8. From the right it would be 2 + 2x13.
                             {"123", "(1232) "},
                             // 1 + 2 = 3; 56 x 2 = 112, sum 4; total 7.
                             {"1526", "(15263) "},
                             // 8 + 5 + 3 = 16; 02 x 2 = 4; total 20.
                             {"80523", "(805230) "},
                             // 7; no even positions; total 7.
                             {"7", "(73) "},
                             {"ABC", "(0) "},
                             {"\xFF\x01", "(0) "},
                         });
}

// Past 19 digits the doubled even-position number no longer fits 32 bits.
TEST(EncodeMSI, CheckDigitIsRightForAnyNumberOfDigits) {
  ExpectCases(EncodeMSI,
              {
                  // Odd positions 1+3+5+7+9+1+3+5+7+9 = 50. Even positions 246802468,
                  // doubled 493604936, digit sum 44. Total 94, check 6.
                  {"1234567890123456789", "(12345678901234567896) "},
                  // Odd positions 1+2+3+4+5+1+2+3+4+5 = 30. Even positions 1999999999,
                  // doubled 3999999998 (above 2^31 - 1), digit sum 3 + 8x9 + 8 = 83.
                  // Total 113, check 7.
                  {"11293949591929394959", "(112939495919293949597) "},
                  // Odd positions 4 x (1+3+5+7+9) = 100. Even positions 24680 four times,
                  // doubled 49360 four times (49360493604936049360), digit sum 4 x 22 =
                  // 88. Total 188, check 2.
                  {Repeat("1234567890", 4), "(" + Repeat("1234567890", 4) + "2) "},
                  // Odd positions 20 x 9 = 180. Even positions twenty 9s, doubled
                  // 1 followed by nineteen 9s and an 8, digit sum 1 + 171 + 8 = 180.
                  // Total 360, check 0.
                  {std::string(40, '9'), "(" + std::string(40, '9') + "0) "},
              });
}

TEST(EncodeMSI, MoreThan251DigitsGiveTheEmptyText) {
  // Odd positions 126 x 1; even positions 125 ones, doubled 125 twos, sum
  // 250. Total 376, check 4.
  const std::string full(251, '1');
  ExpectCases(EncodeMSI, {
                             {full, "(" + full + "4) "},
                             {"x" + full + "yyyy", "(" + full + "4) "},
                             {full + "1", ""},
                             {std::string(400, '1'), ""},
                         });
}

}  // namespace
}  // namespace barfont
