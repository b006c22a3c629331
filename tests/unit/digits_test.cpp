// KeepDigits: every place a non-digit can fall among the digits, and the
// limit at and around the count of digits.
#include "text/digits.h"

#include <gtest/gtest.h>

#include <string>

namespace barfont {
namespace {

struct Kept {
  ptrdiff_t count;
  std::string digits;
  int32_t sum;
};

Kept Keep(const std::string& text, size_t limit) {
  std::string digits(limit + 1, '#');
  int32_t sum = 0;
  const ptrdiff_t count = KeepDigits(text.data(), text.size(), digits.data(), limit, sum);
  return {count, digits.c_str(), sum};
}

TEST(KeepDigits, KeepsTheDigitsInOrderWhereverOtherCharactersFall) {
  const std::string run = "31415926535897932384";  // 20 digits: two runs of 8 and 4 more
  for (const char other : {' ', '/', ':', '\xB0', '\xFF', '\x01'}) {
    for (size_t at = 0; at <= run.size(); ++at) {
      const std::string text = run.substr(0, at) + other + run.substr(at);
      const Kept kept = Keep(text, 255);
      EXPECT_EQ(kept.count, 20) << at;
      EXPECT_EQ(kept.digits, run) << at;
      EXPECT_EQ(kept.sum, 97) << at;
    }
  }
  EXPECT_EQ(Keep("", 255).digits, "");
  EXPECT_EQ(Keep("12-34-56-78-90", 255).digits, "1234567890");
}

TEST(KeepDigits, MoreDigitsThanTheLimitEmptyTheDigits) {
  for (const size_t limit : {7u, 8u, 9u, 15u, 16u, 17u}) {
    for (size_t count = limit - 1; count <= limit + 9; ++count) {
      const std::string digits(count, '7');
      for (const std::string& text : {digits, "-" + digits, digits + "-"}) {
        const Kept kept = Keep(text, limit);
        if (count <= limit) {
          EXPECT_EQ(kept.count, static_cast<ptrdiff_t>(count)) << text << " limit " << limit;
          EXPECT_EQ(kept.digits, digits) << text << " limit " << limit;
        } else {
          EXPECT_EQ(kept.count, -1) << text << " limit " << limit;
          EXPECT_EQ(kept.digits, "") << text << " limit " << limit;
        }
      }
    }
  }
}

}  // namespace
}  // namespace barfont
