#include "encoders/code128/code128.h"
#include "tests/unit/legacy_writers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "encoders/code128/code128_rules.h"

namespace barfont {
namespace {

// A FontString written as its bytes: printable ones as characters, the rest
// as numbers.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text += static_cast<char>(b);
  return text;
}

std::string Repeat(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

struct Case {
  std::string input, expected;
};

void ExpectEncodes(const char* (*encode)(const char*), const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string shown;
    for (const char byte : c.input) shown += std::to_string(static_cast<unsigned char>(byte)) + " ";
    EXPECT_EQ(std::string(encode(c.input.c_str())), c.expected) << "input bytes: " << shown;
  }
}

TEST(Code128Rules, FontBytesOfSymbolValues) {
  const std::pair<int32_t, int> cases[] = {
      {0, 194}, {1, '!'}, {2, '"'}, {94, '~'}, {95, 195}, {99, 199}, {102, 202}, {106, 206},
  };
  for (auto [value, byte] : cases) EXPECT_EQ(Code128FontByte(value), byte) << value;
}

TEST(Code128Rules, ValuesOfFontBytes) {
  struct Row {
    uint8_t byte;
    int32_t all, typed;  // all three tests; tests 1 and 3 only
  };
  const Row rows[] = {
      {194, 0, 94},    {32, 0, 0},      {33, 1, 1},      {126, 94, 94},
      {127, 95, 95},   {134, 102, 102}, {150, 50, 50},   {195, 95, 95},
      {206, 106, 106}, {1, -31, -31},   {255, 155, 155},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Code128ValueOf(r.byte), r.all) << int(r.byte);
    EXPECT_EQ(Code128TypedValueOf(r.byte), r.typed) << int(r.byte);
  }
}

TEST(Code128Rules, CheckCharIsTheSumModulo103) {
  struct Row {
    int32_t sum;
    int check;
  } const rows[] = {
      {103, 194},                             // Start A, no data: value 0
      {104, '!'},                             // 1
      {105, '"'},                             // 2
      {104 + 40 * 1 + 41 * 2, '4'},           // "HI": 226 mod 103 = 20
      {104 + 33 * 1 + 34 * 2, 202},           // "AB": 102, the byte of FNC1
      {104 + 33 * 1 + 33 * 2 + 33 * 3, 196},  // "AAA": 96
      {103 - 31 * 1 - 31 * 2 - 31 * 3, '4'},  // -83, taken into 0 to 102: 20
      {103 - 31 * 10, 202},                   // -207: remainder -1, so 102
  };
  for (const Row& r : rows) EXPECT_EQ(Code128CheckFontByte(r.sum), r.check) << r.sum;
}

TEST(EncodeCode128Auto, StartRule) {
  ExpectEncodes(EncodeCode128Auto,
                {
                    // Four digits are too few for Start C: B, then Code C at once.
                    {"1234", Bytes({204, 199, ',', 'B', '4', 206, 32})},
                    {"12345", Bytes({205, ',', 'B', 200, '5', 'V', 206, 32})},
                    // window(1) trims: a space before three digits, or two after two.
                    {" 1234", Bytes({205, 200, 194, 199, ',', 'B', 202, 206, 32})},
                    {"12  ab", Bytes({205, ',', 200, 194, 194, 'a', 'b', '(', 206, 32})},
                    // A space between digits, or four spaces, is no window.
                    {"1 2345", Bytes({204, '1', 194, 199, '7', 'M', '.', 206, 32})},
                    {"    5", Bytes({204, 194, 194, 194, 194, '5', '#', 206, 32})},
                    {"\tA", Bytes({203, 'i', 'A', 'D', 206, 32})},
                    {"\x1F", Bytes({203, 194, 206, 32})},  // code 31: set A, but not encoded
                    {"\xCA"
                     "0123",
                     Bytes({205, 202, '!', '7', 'h', 206, 32})},
                    {"\xCA"
                     "AB",
                     Bytes({205, 202, 200, 'A', 'B', '8', 206, 32})},
                    // A first byte of 127 to 255 other than 202 is left out; B is current.
                    {"\xE9"
                     "AB",
                     Bytes({204, 'A', 'B', 202, 206, 32})},
                    {"\xFF\x01", Bytes({204, 201, 'a', ':', 206, 32})},
                    {std::string(300, '\xFF'), Bytes({204, '!', 206, 32})},
                });
}

TEST(EncodeCode128Auto, DigitRunsInsideText) {
  ExpectEncodes(
      EncodeCode128Auto,
      {
          {"A12B", Bytes({204, 'A', '1', '2', 'B', 'T', 206, 32})},
          {"A123B", Bytes({204, 'A', '1', '2', '3', 'B', '[', 206, 32})},
          {"A1234B", Bytes({204, 'A', 199, ',', 'B', 200, 'B', 'n', 206, 32})},
          // The odd digit at the end of a set C run is written in set B.
          {"A12345B", Bytes({204, 'A', 199, ',', 'B', 200, '5', 'B', '@', 206, 32})},
          {"1234567", Bytes({205, ',', 'B', 'X', 200, '7', 'L', 206, 32})},
          // Two digits and two spaces make a window, so the pair is taken.
          {"A12  B", Bytes({204, 'A', 199, ',', 200, 194, 194, 'B', 'r', 206, 32})},
          {"123", Bytes({204, '1', '2', '3', '(', 206, 32})},
          {"00", Bytes({204, '0', '0', 'Q', 206, 32})},
          {"120034", Bytes({205, ',', 194, 'B', '-', 206, 32})},  // pair "00" is byte 194
          {std::string(400, '9'), Bytes({205}) + std::string(200, '\xC7') + Bytes({'M', 206, 32})},
      });
}

TEST(EncodeCode128Auto, Fnc1InWhateverSetIsCurrent) {
  ExpectEncodes(EncodeCode128Auto, {
                                       {"\xCA", Bytes({205, 202, '!', 206, 32})},
                                       {"\xCA\xCA", Bytes({205, 202, 202, 202, 206, 32})},
                                       {"AB\xCA"
                                        "CD",
                                        Bytes({204, 'A', 'B', 202, 'C', 'D', '\'', 206, 32})},
                                       {"1234\xCA"
                                        "5678",
                                        Bytes({205, ',', 'B', 202, 'X', 'n', 'k', 206, 32})},
                                       {"1234\xCA", Bytes({205, ',', 'B', 202, 'o', 206, 32})},
                                       {"12\xCA"
                                        "34",
                                        Bytes({204, '1', '2', 202, '3', '4', '5', 206, 32})},
                                       {"\x01\xCA", Bytes({203, 'a', 202, '_', 206, 32})},
                                   });
}

TEST(EncodeCode128Auto, ControlCharactersEnterSetA) {
  ExpectEncodes(EncodeCode128Auto, {
                                       {"\t\t\t", Bytes({203, 'i', 'i', 'i', ':', 206, 32})},
                                       {"\x01"
                                        "a",
                                        Bytes({203, 'a', 200, 'a', 'P', 206, 32})},
                                       // Capitals and digits stay in A; a space goes to B.
                                       {"A\x01"
                                        "B",
                                        Bytes({204, 'A', 201, 'a', 'B', 'T', 206, 32})},
                                       {"a\x01"
                                        "b",
                                        Bytes({204, 'a', 201, 'a', 200, 'b', '\\', 206, 32})},
                                       {"\x01 A", Bytes({203, 'a', 200, 194, 'A', 'x', 206, 32})},
                                       {"\x01"
                                        "1",
                                        Bytes({203, 'a', '1', 199, 206, 32})},
                                       {"\x01"
                                        "12345",
                                        Bytes({203, 'a', 199, ',', 'B', 200, '5', '?', 206, 32})},
                                   });
}

TEST(EncodeCode128Auto, Bytes31And127To255ButFnc1AreLeftOut) {
  const std::string ab = EncodeCode128Auto("AB");
  EXPECT_EQ(ab, Bytes({204, 'A', 'B', 202, 206, 32}));
  for (const char* input : {"A\x7F"
                            "B",
                            "A\x1F"
                            "B",
                            "A\xC2"
                            "B",
                            "A\xFF"
                            "B"})
    EXPECT_EQ(EncodeCode128Auto(input), ab) << input;
}

TEST(EncodeCode128Auto, SpacesAtBothEndsAreEncoded) {
  ExpectEncodes(EncodeCode128Auto,
                {
                    {"  ", Bytes({204, 194, 194, '!', 206, 32})},
                    {"  AB  ", Bytes({204, 194, 194, 'A', 'B', 194, 194, '>', 206, 32})},
                });
}

TEST(EncodeCode128Auto, CheckValues95To102) {
  ExpectEncodes(EncodeCode128Auto, {
                                       {"0G", Bytes({204, '0', 'G', 195, 206, 32})},
                                       {"1G", Bytes({204, '1', 'G', 196, 206, 32})},
                                       {"0H", Bytes({204, '0', 'H', 197, 206, 32})},
                                       {"1H", Bytes({204, '1', 'H', 198, 206, 32})},
                                       {"0I", Bytes({204, '0', 'I', 199, 206, 32})},
                                       {"AA", Bytes({204, 'A', 'A', 200, 206, 32})},
                                       {"BA", Bytes({204, 'B', 'A', 201, 206, 32})},
                                       {"AB", Bytes({204, 'A', 'B', 202, 206, 32})},
                                   });
}

TEST(EncodeCode128Auto, DataOver251BytesGivesTheEmptyText) {
  EXPECT_EQ(std::string(EncodeCode128Auto(std::string(251, 'A').c_str())).size(), 255u);
  EXPECT_EQ(std::string(EncodeCode128Auto(std::string(502, '9').c_str())).size(), 255u);
  EXPECT_EQ(std::string(EncodeCode128Auto(std::string(252, 'A').c_str())), "");
  // 251 pairs, then Code B and the odd digit.
  EXPECT_EQ(std::string(EncodeCode128Auto(std::string(503, '9').c_str())), "");
  // Every character after the first costs a switch: 1 + 125 x 2 bytes fit.
  const std::string switching = Repeat("a\x01", 63);
  EXPECT_EQ(std::string(EncodeCode128Auto(switching.c_str())).size(), 255u);
  EXPECT_EQ(std::string(EncodeCode128Auto((switching + "a").c_str())), "");
  EXPECT_EQ(std::string(EncodeCode128Auto(std::string(400, '\x01').c_str())), "");
}

TEST(EncodeCode128FixedSets, AAndBTakeTheTrimmedTextAsDataBytes) {
  ExpectEncodes(EncodeCode128A, {
                                    {"ABC", Bytes({203, 'A', 'B', 'C', 194, 206, 32})},
                                    {" a b ", Bytes({203, 'a', 194, 'b', 'Y', 206, 32})},
                                    {"a", Bytes({203, 'a', 'a', 206, 32})},
                                    {"   ", Bytes({203, 194, 206, 32})},
                                    {"\x7F", Bytes({203, 127, 195, 206, 32})},
                                    {std::string(100, 'A'),
                                     Bytes({203}) + std::string(100, 'A') + Bytes({199, 206, 32})},
                                });
  ExpectEncodes(
      EncodeCode128B,
      {
          {"ABC", Bytes({204, 'A', 'B', 'C', '!', 206, 32})},
          {" a b ", Bytes({204, 'a', 194, 'b', 'Z', 206, 32})},
          {"AB", Bytes({204, 'A', 'B', 202, 206, 32})},
          {"   ", Bytes({204, '!', 206, 32})},
          {"\tA\t", Bytes({204, 9, 'A', 9, 'n', 206, 32})},  // a tab is not trimmed
          {"\xE9", Bytes({204, 233, '?', 206, 32})},         // 133: 233 minus 100
          {std::string(100, 'A'), Bytes({204}) + std::string(100, 'A') + Bytes({200, 206, 32})},
      });
}

TEST(EncodeCode128FixedSets, TypedByte194CountsNinetyFour) {
  // Same data bytes, different check: the space counts 0, a typed 194 counts 94.
  EXPECT_EQ(EncodeCode128B("a b"), Bytes({204, 'a', 194, 'b', 'Z', 206, 32}));
  EXPECT_EQ(EncodeCode128B("a\xC2"
                           "b"),
            Bytes({204, 'a', 194, 'b', 'H', 206, 32}));
}

TEST(EncodeCode128FixedSets, NegativeSumTakesTheCheckInto0To102) {
  ExpectEncodes(EncodeCode128A,
                {
                    {"\x01", Bytes({203, 1, 'h', 206, 32})},                       // 72
                    {"\x01\x01\x01", Bytes({203, 1, 1, 1, '4', 206, 32})},         // -83 gives 20
                    {"\x01\x01\x01\x01", Bytes({203, 1, 1, 1, 1, 202, 206, 32})},  // -207 gives 102
                });
}

TEST(EncodeCode128FixedSets, AAndBEncodeAtMost251Characters) {
  const std::string full = "  " + std::string(251, 'A') + "  ";
  EXPECT_EQ(EncodeCode128B(full.c_str()),
            Bytes({204}) + std::string(251, 'A') + Bytes({'_', 206, 32}));
  EncodeCode128A("ABC");
  EncodeCode128B("ABC");
  for (const std::string& input :
       {std::string(252, 'A'), std::string(256, 'A'), std::string(400, 'A')}) {
    EXPECT_EQ(std::string(EncodeCode128A(input.c_str())), "") << input.size();
    EXPECT_EQ(std::string(EncodeCode128B(input.c_str())), "") << input.size();
  }
}

TEST(EncodeCode128FixedSets, CKeepsTheDigitsAsPairs) {
  ExpectEncodes(
      EncodeCode128C,
      {
          {"123", Bytes({205, ',', '>', 'j', 206, 32})},  // 1230: the "0" goes at the end
          {"5", Bytes({205, 'R', 'T', 206, 32})},
          {"00", Bytes({205, 194, '"', 206, 32})},
          {"005", Bytes({205, 194, 'R', 202, 206, 32})},  // check value 102
          {"95", Bytes({205, 195, 197, 206, 32})},
          {"99", Bytes({205, 199, 201, 206, 32})},
          {"A1", Bytes({205, '*', ',', 206, 32})},
          {" 1 2 ", Bytes({205, ',', '.', 206, 32})},
          {"   ", Bytes({205, '"', 206, 32})},
          {"no digits", Bytes({205, '"', 206, 32})},
          {Repeat("12345678", 10), Bytes({205}) + Repeat(",BXn", 10) + Bytes({198, 206, 32})},
      });
}

TEST(EncodeCode128FixedSets, CEncodesAtMost254Digits) {
  const std::string odd(253, '1');  // with its "0", 254
  EXPECT_EQ(EncodeCode128C(odd.c_str()),
            Bytes({205}) + std::string(126, '+') + Bytes({'*', 'u', 206, 32}));
  // A trimmed text of 256 characters is read whole.
  const std::string wide = "A" + std::string(254, '1') + "B";
  EXPECT_EQ(EncodeCode128C(wide.c_str()),
            Bytes({205}) + std::string(127, '+') + Bytes({'&', 206, 32}));
  EXPECT_EQ(std::string(EncodeCode128C(std::string(255, '1').c_str())), "");
  EXPECT_EQ(std::string(EncodeCode128C(std::string(400, '1').c_str())), "");
}

}  // namespace
}  // namespace barfont
