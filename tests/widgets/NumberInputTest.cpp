/*
 * Checks how a number is held between two bounds and how many characters its field needs.
 */
#include "widgets/NumberInput.h"

#include <gtest/gtest.h>

namespace {

TEST(ClampNumber, HighFirstThenLowSoCrossedBoundsGiveLow) {
    EXPECT_EQ(ClampNumber(99, -32000, 50), 50);
    EXPECT_EQ(ClampNumber(20, 0, 12), 12);
    EXPECT_EQ(ClampNumber(-5, 0, 12), 0);
    EXPECT_EQ(ClampNumber(2147483647, -2147483647, 2147483646), 2147483646);
    // Crossed bounds: 7 is first cut to -32768, then raised to -32000.
    EXPECT_EQ(ClampNumber(7, -32000, -32768), -32000);
}

// The minus sign counts: -32000..3 needs 6, while -1..255 needs 3.
TEST(NumberRoom, FitsTheLongerOfTheTwoBoundsTexts) {
    const struct {
        int32_t low, high;
        int room;
    } cases[] = {
        {0, 50, 2}, {-1, 255, 3}, {-32000, 32000, 6}, {-32000, 3, 6}, {-100, -40, 4}, {-2147483647, 2147483646, 11},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberRoom(c.low, c.high), c.room) << c.low << ".." << c.high;
}

}  // namespace
