// The fewest symbol characters: against an exhaustive search of every
// symbol sequence on short data, and read back through the code128 glyphs.
#include "encoders/code128/code128_shortest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "encoders/code128/code128_rules.h"
#include "glyphs/families.h"
#include "glyphs/reading.h"

namespace barfont {
namespace {

constexpr char kFnc1 = static_cast<char>(kCode128Fnc1);

// The shortest symbol by trying every symbol value 0 to 102 at each step,
// as a reader takes it, in sets A, B or C after any start. A state that
// failed with a budget fails with any smaller one, which keeps the search
// small; it knows nothing of which value suits which character.
class ExhaustiveSearch {
 public:
  explicit ExhaustiveSearch(const std::string& data) : data_(data) { EXPECT_LT(data.size(), 64u); }

  // The fewest data symbols, or -1 if none of at most `limit` carries it.
  int Fewest(int limit) {
    int fewest = -1;
    for (int budget = 0; budget <= limit && fewest < 0; ++budget)
      for (int set = 0; set < 3 && fewest < 0; ++set)
        if (Search(0, set, false, budget)) fewest = budget;
    return fewest;
  }

 private:
  bool Search(size_t at, int set, bool shifted, int budget) {
    if (at == data_.size() && !shifted) return true;
    if (budget <= 0) return false;
    int& failed = failedWith_[at][static_cast<size_t>(set)][shifted];
    if (failed >= budget) return false;
    for (int value = 0; value <= 102; ++value) {
      const int now = shifted ? 1 - set : set;
      size_t next = at;
      int nextSet = set;
      bool nextShifted = false;
      if (value == 102) {
        if (at >= data_.size() || data_[at] != kFnc1) continue;
        next = at + 1;
      } else if (now == 2) {
        if (value < 100) {
          const std::string pair = {char('0' + value / 10), char('0' + value % 10)};
          if (data_.compare(at, 2, pair) != 0) continue;
          next = at + 2;
        } else if (value == 100 || value == 101) {
          nextSet = value == 100 ? 1 : 0;
        } else {
          continue;
        }
      } else if (value < 96) {
        const char c = static_cast<char>(now == 0 && value >= 64 ? value - 64 : value + 32);
        if (at >= data_.size() || data_[at] != c) continue;
        next = at + 1;
      } else if (shifted) {
        continue;  // a shift covers one character
      } else if (value == 98) {
        nextShifted = true;
      } else if (value == 99 || (set == 0 && value == 100) || (set == 1 && value == 101)) {
        nextSet = value == 99 ? 2 : value == 100 ? 1 : 0;
      } else {
        continue;  // FNC2, FNC3, FNC4
      }
      if (Search(next, nextSet, nextShifted, budget - 1)) return true;
    }
    failed = budget;
    return false;
  }

  const std::string& data_;
  std::array<std::array<std::array<int, 2>, 3>, 64> failedWith_{};  // data of up to 63 bytes
};

// What the code128 glyphs read of a FontString of `data`: FNC1 first is the
// GS1 mark, left out; elsewhere it reads as GS.
std::string ReadingOf(const std::string& data) {
  std::string text;
  for (size_t i = 0; i < data.size(); ++i)
    if (data[i] != kFnc1) text += data[i];
    else if (i > 0) text += '\x1d';
  return text;
}

std::string Shortest(const std::string& data) {
  char fontString[256];
  return WriteCode128Shortest(data, fontString);
}

void ExpectShortestAndReadable(const std::string& data) {
  const std::string fontString = Shortest(data);
  ASSERT_GE(fontString.size(), 4u) << testing::PrintToString(data);
  const int dataSymbols = int(fontString.size()) - 4;
  EXPECT_EQ(ExhaustiveSearch(data).Fewest(dataSymbols), dataSymbols)
      << testing::PrintToString(data) << " -> " << testing::PrintToString(fontString);
  glyphs::Reading reading;
  glyphs::Read(glyphs::kCode128Family, fontString, reading);
  EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNone) << testing::PrintToString(data);
  EXPECT_EQ(std::string(reading.Text()), ReadingOf(data)) << testing::PrintToString(data);
}

// Odd digit runs beside FNC1, set A's control characters, set B's lower
// case and DEL, shifts between them.
TEST(Code128Shortest, NoShorterSymbolOnRandomShortData) {
  const std::string alphabet[] = {"0", "1", "7",    "9",    "A",
                                  "z", " ", "\x01", "\x7f", std::string(1, kFnc1)};
  std::mt19937 random(128);
  for (int round = 0; round < 3000; ++round) {
    std::string data;
    const int length = std::uniform_int_distribution<int>(1, 12)(random);
    for (int i = 0; i < length; ++i)
      data += alphabet[std::uniform_int_distribution<size_t>(0, std::size(alphabet) - 1)(random)];
    ExpectShortestAndReadable(data);
  }
}

// Digits and FNC1 alone, as much of GS1's data is: even digit runs go in set
// C throughout without a plan, odd ones through the plan.
TEST(Code128Shortest, NoShorterSymbolOnDigitsAndFnc1) {
  const std::string alphabet[] = {"0", "5", "9", "00", "47", std::string(1, kFnc1)};
  std::mt19937 random(1128);
  for (int round = 0; round < 2000; ++round) {
    std::string data;
    const int length = std::uniform_int_distribution<int>(1, 9)(random);
    for (int i = 0; i < length; ++i)
      data += alphabet[std::uniform_int_distribution<size_t>(0, std::size(alphabet) - 1)(random)];
    ExpectShortestAndReadable(data);
  }
}

// Long data, past the reach of the exhaustive search: digit runs of every
// length up to the limit, odd ones beside FNC1 and letters, as GS1's data
// has them, and data that needs too many symbols. What fits reads back as
// the data; what does not is refused.
TEST(Code128Shortest, LongDataReadsBackOrIsRefused) {
  const std::string fnc1(1, kFnc1);
  const std::string pieces[] = {"0", "5", "47",   "2026", "0000000000", "A",
                                "z", " ", "\x7f", "-",    fnc1};
  std::mt19937 random(202);
  for (int round = 0; round < 4000; ++round) {
    std::string data;
    const size_t length = std::uniform_int_distribution<size_t>(0, 260)(random);
    // One round in four of digits and FNC1 alone.
    const bool digitsAndFnc1 = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    while (data.size() < length) {
      const size_t piece = std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random);
      const bool other = piece > 4 && pieces[piece] != fnc1;
      data += pieces[digitsAndFnc1 && other ? piece % 5 : piece];
    }
    data.resize(length);
    const std::string fontString = Shortest(data);
    if (fontString.empty()) {
      EXPECT_GT(data.size(), kCode128MaxData / 2) << testing::PrintToString(data);
      continue;
    }
    glyphs::Reading reading;
    glyphs::Read(glyphs::kCode128Family, fontString, reading);
    EXPECT_EQ(reading.problem, glyphs::ReadProblem::kNone) << testing::PrintToString(data);
    EXPECT_EQ(std::string(reading.Text()), ReadingOf(data)) << testing::PrintToString(data);
  }
}

TEST(Code128Shortest, ChosenData) {
  const std::string fnc1(1, kFnc1);
  for (const std::string& data : {fnc1 + "251HAvo>V7L" + fnc1 + "39308409616" + fnc1 + "4032yc:",
                                  fnc1 + "10AB-12317150119", fnc1 + "123" + fnc1 + "45",
                                  std::string("a\x01"
                                              "a\x01"
                                              "a"),
                                  std::string("\x01"
                                              "a\x01"),
                                  std::string("12345"), std::string("1"), fnc1})
    ExpectShortestAndReadable(data);
}

// An odd digit run before FNC1 starts in set B for one digit, so that set C
// runs on through FNC1: FNC1 "1", Code C, "23" FNC1 "45", not FNC1 "12"
// Code B "3" FNC1 "4" "5".
TEST(Code128Shortest, SetCRunsOnThroughFnc1) {
  const std::string data = std::string(1, kFnc1) + "123" + kFnc1 + "45";
  EXPECT_EQ(Shortest(data), "\xCC\xCA"
                            "1\xC7"
                            "7\xCA"
                            "Mf\xCE ");
}

TEST(Code128Shortest, RefusesWhatNoSetTakesAndWhatIsTooLong) {
  EXPECT_EQ(Shortest("AB\x80"), "");
  EXPECT_EQ(Shortest(std::string("A\xC8")), "");  // Code B's byte is no data
  EXPECT_EQ(Shortest(std::string(251, 'A')).size(), 255u);
  EXPECT_EQ(Shortest(std::string(252, 'A')), "");
  EXPECT_EQ(Shortest(std::string(255, '5')).size(), 133u);  // 127 pairs, Code B, "5"
  EXPECT_EQ(Shortest(std::string(300, '5')), "");
}

}  // namespace
}  // namespace barfont
