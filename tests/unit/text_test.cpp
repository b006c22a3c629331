#include "text/text.h"

#include <gtest/gtest.h>

#include <string>

#include "text/trimmed_input.h"
#include "text/work_string.h"

namespace barfont {
namespace {

// Slots taken by `call`, measured on the ring position.
template <typename Call>
int SlotsTaken(Call call) {
  const int before = TextRingPosition();
  call();
  return (TextRingPosition() - before + kTextRingSlots) % kTextRingSlots;
}

struct MidCase {
  std::string text;
  int32_t start, length;
  std::string expected;
};

TEST(TextMid, TakesPositionsFromOneAndCutsAtTheEnd) {
  const MidCase cases[] = {
      {"ABCDEF", 2, 3, "BCD"}, {"ABC", 3, 5, "C"},  {"ABC", 4, 1, ""},
      {"ABC", 0, 1, ""},       {"ABC", 1, 0, ""},   {"", 1, 1, ""},
      {"ABC", -5, 10, ""},     {"ABC", 1, -1, ""},  {"ABC", INT32_MAX, INT32_MAX, ""},
      {"ABC", 2, INT32_MAX, "BC"},
  };
  for (const MidCase& c : cases) {
    EXPECT_EQ(TextMid(c.text.c_str(), c.start, c.length), c.expected)
        << c.text << " " << c.start << " " << c.length;
  }
}

TEST(TextMid, NoResultExceeds256Characters) {
  const std::string text(300, 'x');
  EXPECT_EQ(std::string(TextMid(text.c_str(), 1, 300)), std::string(256, 'x'));
  EXPECT_EQ(std::string(TextMid(text.c_str(), 40, 300)), std::string(256, 'x'));
  EXPECT_EQ(std::string(TextMid(text.c_str(), 100, 300)), std::string(201, 'x'));
}

TEST(TextTrim, RemovesOnlySpacesAtTheirOwnEnd) {
  struct Case {
    std::string text, left, right;
  } const cases[] = {
      {"  A B  ", "A B  ", "  A B"},
      {"", "", ""},
      {"    ", "", ""},
      {"\tA\t", "\tA\t", "\tA\t"},
      {" \xE9 ", "\xE9 ", " \xE9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextTrimLeft(c.text.c_str()), c.left) << c.text;
    EXPECT_EQ(TextTrimRight(c.text.c_str()), c.right) << c.text;
  }
}

TEST(TextTrim, KeepsAtMost256Characters) {
  const std::string letters(300, 'L');
  EXPECT_EQ(std::string(TextTrimLeft((std::string(10, ' ') + letters).c_str())),
            std::string(256, 'L'));
  EXPECT_EQ(std::string(TextTrimRight((letters + "  ").c_str())), std::string(256, 'L'));
}

TEST(TextTrim, SlotsTakenFollowTheScan) {
  EXPECT_EQ(SlotsTaken([] { TextTrimLeft("  AB"); }), 5);  // unwritten, 3 scanned, result
  EXPECT_EQ(SlotsTaken([] { TextTrimLeft("AB"); }), 3);
  EXPECT_EQ(SlotsTaken([] { TextTrimLeft(""); }), 3);   // scan reads the empty position 1
  EXPECT_EQ(SlotsTaken([] { TextTrimRight("AB  "); }), 5);
  EXPECT_EQ(SlotsTaken([] { TextTrimRight("   "); }), 5);  // position 0 is never read
  EXPECT_EQ(SlotsTaken([] { TextTrimRight(""); }), 2);
  EXPECT_EQ(SlotsTaken([] { TextMid("AB", 1, 1); }), 1);
  EXPECT_EQ(SlotsTaken([] { TextCharCode("AB"); }), 0);
}

TEST(TextTrim, ResultLiesInTheNewestSlot) {
  const char* left = TextTrimLeft("  AB");
  EXPECT_EQ(left, TextRingSlot(TextRingPosition()));
  const char* right = TextTrimRight("AB  ");
  EXPECT_EQ(right, TextRingSlot(TextRingPosition()));
}

// A trim whose argument is itself a ring result, with a scan long enough to
// come round to the argument's slot, still sees the argument as it was.
TEST(TextTrim, LongScanDoesNotOverwriteItsOwnArgument) {
  const std::string padded = "A" + std::string(100, ' ');
  EXPECT_EQ(std::string(TextTrimRight(TextTrimLeft(padded.c_str()))), "A");
  const std::string leading = std::string(100, ' ') + "B";
  EXPECT_EQ(std::string(TextTrimLeft(TextMid(leading.c_str(), 1, 200))), "B");
}

TEST(TextRing, ResultSurvives63TakingsAndNotThe64th) {
  const char* result = TextMid("keep me", 1, 7);
  for (int i = 0; i < 63; ++i) TextMid("other", 1, 5);
  EXPECT_EQ(std::string(result), "keep me");
  TextMid("other", 1, 5);
  EXPECT_EQ(std::string(result), "other");
}

// The encoders' trims, read in place, against the two trims' results.
TEST(TrimmedInput, IsWhatTheTwoTrimsGive) {
  const std::string texts[] = {
      "", " ", "   ", "A", " A ", "  A B  ", "\tA\t", std::string(70, ' ') + "X",
      "X" + std::string(70, ' '), std::string(100, ' ') + "Y" + std::string(100, ' '),
      std::string(256, 'b'), std::string(257, 'b'), "  " + std::string(255, 'c') + "  ",
      std::string(250, 'h') + std::string(10, ' ') + "h",
      std::string(3, ' ') + std::string(250, 'i') + std::string(10, ' ') + "i",
      std::string(300, ' ') + "j" + std::string(300, ' '),
  };
  for (const std::string& text : texts) {
    const TrimmedInput leftFirst = TrimLeftThenRight(text.c_str());
    EXPECT_EQ(std::string(leftFirst.text, leftFirst.length),
              TextTrimRight(TextTrimLeft(text.c_str())))
        << text.size();
    const TrimmedInput rightFirst = TrimRightThenLeft(text.c_str());
    EXPECT_EQ(std::string(rightFirst.text, rightFirst.length),
              TextTrimLeft(TextTrimRight(text.c_str())))
        << text.size();
  }
}

TEST(TextCharCode, IsUnsigned) {
  EXPECT_EQ(TextCharCode(""), 0);
  EXPECT_EQ(TextCharCode("\xE9x"), 233);
  EXPECT_EQ(TextCharCode("\xFF"), 255);
  EXPECT_EQ(TextCharCode("A"), 65);
}

TEST(TextIsDigits, TrimsThenExaminesEveryPosition) {
  struct Case {
    std::string text;
    int32_t expected;
  } const cases[] = {
      {" 0123 ", 1}, {"12 3", 0}, {"+1", 0}, {"1.5", 0},   {"", 0},
      {"   ", 0},    {"\t1", 0},  {"9", 1},  {"12  ", 1},  {" 123", 1},
      {std::string(100, '7'), 1}, {std::string(99, '7') + "x", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextIsDigits(c.text.c_str()), c.expected) << c.text;
}

TEST(IsTrimmedDigits, AnswersAsTextIsDigitsOnEveryWindow) {
  const std::string texts[] = {" 12  345 6", "0123", "  ", "1 2", "\t9 ", "12a4", " 1234 "};
  for (const std::string& text : texts)
    for (size_t at = 0; at < text.size(); ++at)
      for (size_t length = 0; at + length <= text.size(); ++length) {
        const std::string window = text.substr(at, length);
        EXPECT_EQ(IsTrimmedDigits(window.data(), length), TextIsDigits(window.c_str()) == 1)
            << "\"" << window << "\"";
      }
}

TEST(TextIsDigits, TakesTheSlotsOfItsInnerCalls) {
  // " 12 ": left trim 1 + 2 scanned + 1, right trim 1 + 2 scanned + 1, walk 2.
  EXPECT_EQ(SlotsTaken([] { TextIsDigits(" 12 "); }), 4 + 4 + 2);
}

}  // namespace
}  // namespace barfont
