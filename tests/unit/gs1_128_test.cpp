#include "encoders/gs1/gs1_128.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "encoders/code128/code128_rules.h"
#include "glyphs/families.h"
#include "glyphs/reading.h"

namespace barfont {
namespace {

struct Case {
  const char* input;
  std::string expected;
};

// FontStrings written out byte by byte: 0xCC Start B, 0xCD Start C, 0xCA
// FNC1, 0xC8 Code B, 0xC7 Code C (or the pair 99), 0xC2 the pair 00, 0xCE
// Stop. The symbols are the shortest (code128_shortest_test.cpp); where
// several are, set B wins a tie.
TEST(Gs1128, EncodesElementStrings) {
  const Case cases[] = {
      // Fixed lengths only: no separator.
      {"(01)09501101530003(17)150119", "\xCD\xCA!)R+!U\xC2#1/!3O\xCE "},
      // A variable length last: no separator after it either.
      {"(01)09501101530003(10)AB-123", "\xCD\xCA!)R+!U\xC2#*\xC8"
                                       "AB-123c\xCE "},
      // A variable length in the middle ends with FNC1, which set C,
      // entered before "23", runs on through.
      {"(01)09501101530003(10)AB-123(17)150119", "\xCD\xCA!)R+!U\xC2#*\xC8"
                                                 "AB-1\xC7"
                                                 "7\xCA"
                                                 "1/!3#\xCE "},
      {"(00)106141411234567897", "\xCD\xCA\xC2*]II,BXn\xC5"
                                 "B\xCE "},
      {"(01)09501101530003(17)150119(10)AB-123", "\xCD\xCA!)R+!U\xC2#1/!3*\xC8"
                                                 "AB-123|\xCE "},
      {"(01)09501101530003(3103)001250", "\xCD\xCA!)R+!U\xC2#?#\xC2,RB\xCE "},
      {"(01)09501101530003(21)12345(91)ABC", "\xCD\xCA!)R+!U\xC2#5,B\xC8"
                                             "5\xCA"
                                             "91ABCu\xCE "},
      // Spaces at the ends are trimmed.
      {"  (01)09501101530003  ", "\xCD\xCA!)R+!U\xC2#g\xCE "},
      // (422) has a fixed length, but not one of the predefined list: FNC1.
      {"(01)09501101530003(422)250(10)X", "\xCD\xCA!)R+!U\xC2#J6R\xCA*\xC8XM\xCE "},
      // (235) stands under the listed prefix 23 but varies in length: FNC1.
      {"(01)09501101530003(235)ABC(10)X", "\xCD\xCA!)R+!U\xC2#7\xC8"
                                          "5ABC\xCA"
                                          "10Xi\xCE "},
      // Parts of their own: GTIN, piece and total; GCN with no serial.
      {"(8006)040123456789010102(17)150100", "\xCD\xCAp&$!7Mcy!!\"\xCA"
                                             "1/!\xC2=\xCE "},
      {"(255)4012345000009(17)160229", "\xCD\xCA"
                                       "9V!7M\xC2\xC2)\xCA"
                                       "10\"=J\xCE "},
      // 48 data characters, the separator included.
      {"(01)09501101530003(10)ABCDEFGHIJKLMNOPQRST(21)ABCDEFG", "\xCD\xCA!)R+!U\xC2#*\xC8"
                                                                "ABCDEFGHIJKLMNOPQRST\xCA"
                                                                "21ABCDEFGW\xCE "},
      // The odd digit run (30)8409616 leaves one digit to set B, so that
      // set C runs on through the FNC1 after it.
      {"(01)09501101530003(251)HAvo>V7L(30)8409616(21)2yc:", "\xCD\xCA!)R+!U\xC2#9\xC8"
                                                             "1HAvo>V7L\xCA"
                                                             "3\xC7(H\xC4"
                                                             "0\xCA"
                                                             "5\xC8"
                                                             "2yc:-\xCE "},
  };
  for (const Case& c : cases) {
    const Encoding result = EncodeGs1128(c.input, nullptr);
    EXPECT_EQ(std::string(result.text), c.expected) << c.input;
    EXPECT_STREQ(result.refusal.Text(), "") << c.input;
  }
}

TEST(Gs1128, RefusesWithTheElementAndTheFault) {
  const Case cases[] = {
      {"", "no AI: the text is empty"},
      {"   ", "no AI: the text is empty"},
      {"01)09501101530003", "no AI: the text must start with an AI in brackets, such as (01)"},
      {"(01", "the bracket at character 1 is not closed"},
      {"(0A)12", "(0A) is not an AI: an AI is 2 to 4 digits in brackets"},
      {"(1)12", "(1) is not an AI: an AI is 2 to 4 digits in brackets"},
      {"(12345)1", "(12345) is not an AI: an AI is 2 to 4 digits in brackets"},
      {"(10)AB((21)1", "((21) is not an AI: an AI is 2 to 4 digits in brackets"},
      {"(23)1", "unknown AI (23)"},
      {"(3106)001250", "unknown AI (3106)"},  // 310n takes a decimal point of 0 to 5
      {"(01)09501101530003(21)1(10)A(21)2", "AI (21) appears twice, with different data"},
      // The first fault in the text: an element before a fault of the form
      // is refused first, one after it is not read.
      {"(01)0950110153000A(0A)12", "AI (01): character 14, 'A', is not a digit"},
      {"(01)09501101530003(0A)12(10)#", "(0A) is not an AI: an AI is 2 to 4 digits in brackets"},
      {"(10)AB(01)09501101530003(23)1", "unknown AI (23)"},
      {"(01)09501101530003(10)", "AI (10) has no data"},
      {"(01)0950110153000", "AI (01) needs 14 digits, got 13"},
      {"(01)095011015300031", "AI (01) needs 14 digits, got 15"},
      {"(01)09501101530003 (10)AB", "AI (01) needs 14 digits, got 15"},
      {"(7040)1AB", "AI (7040) needs 4 characters, got 3"},
      {"(10)ABCDEFGHIJKLMNOPQRSTU", "AI (10) takes at most 20 characters, got 21"},
      {"(253)401234500000", "AI (253) needs 13 to 30 characters, got 12"},
      {"(01)0950110153000A", "AI (01): character 14, 'A', is not a digit"},
      {"(10)AB#1", "AI (10): character 3, '#', is outside GS1's 82-character set"},
      {"(10)AB 1", "AI (10): character 3, a space, is outside GS1's 82-character set"},
      {"(10)A\xE9", "AI (10): character 2, byte 233, is outside GS1's 82-character set"},
      {"(8010)AB-c",
       "AI (8010): character 4, 'c', is outside GS1's 39-character set (# - / 0-9 A-Z)"},
      {"(4330)001234+", "AI (4330): character 7, '+', is not a minus sign"},
      {"(01)09501101530004", "AI (01): the check digit is 3, the text has 4"},
      {"(00)106141411234567890", "AI (00): the check digit is 7, the text has 0"},
      {"(414)4012345999991", "AI (414): the check digit is 0, the text has 1"},
      {"(8006)040123456789022102", "AI (8006): the check digit is 1, the text has 2"},
      {"(17)151301", "AI (17) holds 151301, not a date YYMMDD: month 13 does not exist"},
      {"(17)150132", "AI (17) holds 150132, not a date YYMMDD: day 32 is not in that month"},
      {"(17)150229", "AI (17) holds 150229, not a date YYMMDD: day 29 is not in that month"},
      {"(7006)150100",
       "AI (7006) holds 150100, not a date YYMMDD: day 00 (a month without its day) is not "
       "allowed here"},
      {"(7003)1501192400",
       "AI (7003) holds 1501192400, not a date and time YYMMDDHHMM: hour 24 does not exist"},
      {"(7007)150101151", "AI (7007) needs 6 or 12 digits, got 9"},
      {"(01)09501101530003(10)ABCDEFGHIJKLMNOPQRST(21)ABCDEFGH",
       "the elements make 49 data characters with their separators, more than the 48 of "
       "GS1-128"},
  };
  for (const Case& c : cases) {
    const Encoding result = EncodeGs1128(c.input, nullptr);
    EXPECT_STREQ(result.refusal.Text(), c.expected.c_str()) << c.input;
    EXPECT_STREQ(result.text, "") << c.input;
  }
}

// Every byte as the data of (10): GS1's 82 characters pass but "(", which
// in the bracketed form opens an AI; the 39 of (8010), after the digits of
// its GS1 Company Prefix, likewise.
TEST(Gs1128, CharacterSetsByteByByte) {
  const std::string cset82 =
      "!\"%&')*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
  const std::string cset39 = "#-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  int passed82 = 0, passed39 = 0;
  for (int byte = 1; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    if (c == ' ') continue;  // trimmed at the end
    const std::string gtin = "(01)09501101530003(10)";
    const bool in82 = !EncodeGs1128((gtin + std::string(1, c)).c_str(), nullptr).Refused();
    const bool in39 = !EncodeGs1128(("(8010)1234" + std::string(1, c)).c_str(), nullptr).Refused();
    EXPECT_EQ(in82, cset82.find(c) != std::string::npos) << "byte " << byte;
    EXPECT_EQ(in39, cset39.find(c) != std::string::npos) << "byte " << byte;
    passed82 += in82, passed39 += in39;
  }
  EXPECT_EQ(passed82, 81);
  EXPECT_EQ(passed39, 39);
}

// The data a FontString carries is the elements joined as GS1 joins them:
// FNC1, each AI and its data, and FNC1 after each element of no predefined
// length but the last; the FontString reads back as that data. Elements of
// digits alone, of digits and more (8003), of letters and digits, and odd
// runs on either side of an FNC1, in any order the rules let stand.
TEST(Gs1128, CarriesTheElementsJoinedAndReadsBackAsThem) {
  struct Piece {
    const char* text;
    const char* joined;
    bool predefined;
  };
  const Piece pieces[] = {{"(01)09501101530003", "0109501101530003", true},
                          {"(10)AB-123", "10AB-123", false},
                          {"(10)1", "101", false},
                          {"(21)12345", "2112345", false},
                          {"(21)A1B22C333", "21A1B22C333", false},
                          {"(17)150119", "17150119", true},
                          {"(3103)001250", "3103001250", true},
                          {"(30)8409616", "308409616", false},
                          {"(8003)03870585000552987", "800303870585000552987", false},
                          {"(91)ABC", "91ABC", false},
                          {"(92)1234", "921234", false},
                          {"(400)PO-12", "400PO-12", false},
                          {"(251)HAvo>V7L", "251HAvo>V7L", false}};
  const char fnc1 = static_cast<char>(kCode128Fnc1);
  std::mt19937 random(128);
  int encoded = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text, joined(1, fnc1), read;
    const int count = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 0; i < count; ++i) {
      const Piece& piece =
          pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
      text += piece.text;
      joined += piece.joined;
      read += piece.joined;
      if (i + 1 < count && !piece.predefined) joined += fnc1, read += '\x1d';
    }
    const Encoding result = EncodeGs1128(text.c_str(), nullptr);
    if (result.Refused()) continue;
    EXPECT_EQ(result.Carried(), joined) << text;
    glyphs::Reading reading;
    glyphs::Read(glyphs::kCode128Family, result.text, reading);
    EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNone) << text;
    EXPECT_EQ(std::string(reading.Text()), read) << text;
    ++encoded;
  }
  EXPECT_GT(encoded, 500);
}

// Text a cell may hold: control characters, high bytes, brackets without
// end, far more than the host's 255 bytes. A refusal always fits in a
// WorkString and is printable.
TEST(Gs1128, HostileTextGivesAPrintableRefusal) {
  std::string many = "(";
  for (int i = 0; i < 300; ++i) many += "\x01\xFF(";
  const std::string texts[] = {many, std::string(400, '('), "(10)" + std::string(600, 'A'),
                               "(" + std::string(500, '9') + ")1",
                               "(10)\x1D"
                               "AB"};
  for (const std::string& text : texts) {
    const Encoding result = EncodeGs1128(text.c_str(), nullptr);
    const std::string refusal = result.refusal.Text();
    EXPECT_STREQ(result.text, "");
    EXPECT_FALSE(refusal.empty());
    EXPECT_LE(refusal.size(), 255u);
    for (char c : refusal) EXPECT_TRUE(c >= 32 && c < 127) << refusal;
  }
}

}  // namespace
}  // namespace barfont
