// The encoders' trims of their input and the digit test of Code 128's set
// choice, which read the text in place.
#include "text/trimmed_input.h"

#include <gtest/gtest.h>

#include <string>

namespace barfont {
namespace {

std::string Kept(TrimmedInput trimmed) { return {trimmed.text, trimmed.length}; }

TEST(TrimmedInput, OnlySpacesAreTrimmedAtEitherEnd) {
  struct Case {
    std::string text, trimmed;
  } const cases[] = {
      {"", ""},
      {"   ", ""},
      {"A", "A"},
      {"  A B  ", "A B"},
      {"\tA\t", "\tA\t"},
      {" \xE9 ", "\xE9"},
      {std::string(70, ' ') + "X", "X"},
      {"X" + std::string(70, ' '), "X"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kept(TrimLeftThenRight(c.text.c_str())), c.trimmed) << c.text;
    EXPECT_EQ(Kept(TrimRightThenLeft(c.text.c_str())), c.trimmed) << c.text;
    EXPECT_EQ(TrimSpaces(c.text), c.trimmed) << c.text;
  }
}

// TrimSpaces has no cut at 256 characters and keeps bytes after a NUL.
TEST(TrimmedInput, TrimSpacesKeepsEveryCharacterBetweenTheSpaces) {
  const std::string long300 = "  " + std::string(300, 'k') + "  ";
  EXPECT_EQ(TrimSpaces(long300), std::string(300, 'k'));
  const std::string withNul("  a\0b  ", 7);
  EXPECT_EQ(TrimSpaces(withNul), std::string_view("a\0b", 3));
  static_assert(TrimSpaces("   ").empty() && TrimSpaces(" x ") == "x");
}

// The two orders differ only where the cut at 256 characters falls.
TEST(TrimmedInput, AtMost256CharactersAreKeptCountedFromTheFirstTrim) {
  const std::string b256(256, 'b'), c255(255, 'c'), h250(250, 'h');
  struct Case {
    std::string text, leftThenRight, rightThenLeft;
  } const cases[] = {
      {b256, b256, b256},
      {b256 + "b", b256, b256},
      {"  " + c255 + "  ", c255, std::string(254, 'c')},
      // Left first: 256 from the first letter, then the spaces at the cut go.
      // Right first: the first 256 up to the last letter, spaces at the cut
      // staying.
      {h250 + std::string(10, ' ') + "h", h250, h250 + std::string(6, ' ')},
      {"   " + h250 + std::string(10, ' ') + "h", h250, h250 + "   "},
      {std::string(300, ' ') + "j" + std::string(300, ' '), "j", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kept(TrimLeftThenRight(c.text.c_str())), c.leftThenRight) << c.text.size();
    EXPECT_EQ(Kept(TrimRightThenLeft(c.text.c_str())), c.rightThenLeft) << c.text.size();
  }
}

TEST(IsTrimmedDigits, SomethingLeftAfterTheSpacesAndAllOfItDigits) {
  struct Case {
    std::string text;
    bool digits;
  } const cases[] = {
      {" 0123 ", true},
      {"12 3", false},
      {"+1", false},
      {"1.5", false},
      {"", false},
      {"   ", false},
      {"\t1", false},
      {"9", true},
      {"12  ", true},
      {" 123", true},
      {std::string(100, '7'), true},
      {std::string(99, '7') + "x", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsTrimmedDigits(c.text.data(), c.text.size()), c.digits) << c.text;
}

}  // namespace
}  // namespace barfont
