#include "encoders/code39/code39.h"
#include "tests/unit/legacy_writers.h"

#include <gtest/gtest.h>

#include <string>

namespace barfont {
namespace {

struct Case {
  std::string input, expected;
};

TEST(EncodeCode39, PassesCharactersThroughUpperCased) {
  const Case cases[] = {
      {"abc 12", "!ABC=12! "},
      {"  x*y  ", "!X*Y! "},
      {"   ", "!! "},
      {"a\tb", "!A\tB! "},
      {"\xE9t\xE9", "!\xE9T\xE9! "},  // bytes 128 to 255 are not letters
      {std::string(100, 'q'), "!" + std::string(100, 'Q') + "! "},
      {std::string(252, 'A'), "!" + std::string(252, 'A') + "! "},
      {"  " + std::string(252, 'b') + "  ", "!" + std::string(252, 'B') + "! "},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeCode39(c.input.c_str()), c.expected) << c.input;
}

TEST(EncodeCode39, TextTooLongForTheSymbolGivesTheEmptyText) {
  EXPECT_EQ(std::string(EncodeCode39(std::string(253, 'A').c_str())), "");
  EXPECT_EQ(std::string(EncodeCode39(std::string(400, 'A').c_str())), "");
}

TEST(EncodeCode39Mod43, AddsTheCheckCharacterOfTheKeptCharacters) {
  const Case cases[] = {
      {"CODE 39", "!CODE=39R! "},  // 113 mod 43 = 27
      {"a-b", "!A-BE! "},          // 57 mod 43 = 14
      {"12#3", "!1236! "},         // "#" neither encoded nor summed
      {"Z3", "!Z3=! "},            // 38 is drawn by "="
      {"Z1", "!Z1-! "},            // 36
      {"#*", "!0! "},
      {"   ", "!0! "},
      {" $/+%. ", "!$/+%.R! "},  // 39 + 40 + 41 + 42 + 37 = 199, mod 43 = 27
      {"\xE9"
       "A\x01",
       "!AA! "},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeCode39Mod43(c.input.c_str()), c.expected) << c.input;
}

TEST(EncodeCode39Mod43, LimitCountsKeptCharactersOnly) {
  const std::string full(251, '0');
  EXPECT_EQ(EncodeCode39Mod43(full.c_str()), "!" + full + "0! ");
  EXPECT_EQ(std::string(EncodeCode39Mod43((full + "0").c_str())), "");
  // Dropped characters do not count towards the limit.
  const std::string mixed = std::string(3, '#') + std::string(251, '1');
  EXPECT_EQ(std::string(EncodeCode39Mod43(mixed.c_str())).size(), 256u - 1);
  // A trimmed text of 256 characters is filtered whole.
  const std::string wide = std::string(6, '#') + std::string(250, '1');
  EXPECT_EQ(std::string(EncodeCode39Mod43(wide.c_str())),
            "!" + std::string(250, '1') + "Z! ");  // 250 mod 43 = 35
}

TEST(EncodeCode39Mod43, ResultDependsOnTheInputAlone) {
  const std::string first = EncodeCode39Mod43("CODE 39");
  EncodeCode39Mod43(std::string(240, 'Z').c_str());
  EncodeCode39("something else");
  EXPECT_EQ(EncodeCode39Mod43("CODE 39"), first);
}

}  // namespace
}  // namespace barfont
