// Runs in a process of its own: nothing may take a slot before these tests.
#include <gtest/gtest.h>

#include <string>

#include "text/text.h"

namespace barfont {
namespace {

TEST(TextRingAfterLoading, SlotsAreTakenFromOneAndWrapAtSixtyFour) {
  ASSERT_EQ(TextRingPosition(), 0);
  const char* first = TextMid("first", 1, 5);
  EXPECT_EQ(first, TextRingSlot(1));
  for (int taking = 2; taking <= 62; ++taking) TextMid("x", 1, 1);
  EXPECT_EQ(TextMid("63rd", 1, 4), TextRingSlot(63));
  EXPECT_EQ(TextMid("64th", 1, 4), TextRingSlot(0));
  EXPECT_EQ(std::string(first), "first");
  EXPECT_EQ(TextMid("65th", 1, 4), first);
  EXPECT_EQ(std::string(first), "65th");
}

}  // namespace
}  // namespace barfont
