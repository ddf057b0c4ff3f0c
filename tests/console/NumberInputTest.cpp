/*
 * Checks how a number is held between two bounds and how much room its text needs.
 */
#include "console/NumberInput.h"

#include <gtest/gtest.h>

namespace {

TEST(ClampNumber, HighFirstThenLowSoCrossedBoundsGiveLow) {
    EXPECT_EQ(ClampNumber(99, -32000, 50), 50);
    EXPECT_EQ(ClampNumber(20, 0, 12), 12);
    EXPECT_EQ(ClampNumber(-5, 0, 12), 0);
    EXPECT_EQ(ClampNumber(2147483647, -2147483647, 2147483646), 2147483646);
    // 7 drops to -32768 first, then rises to -32000.
    EXPECT_EQ(ClampNumber(7, -32000, -32768), -32000);
}

TEST(NumberRoom, IsTheLengthOfTheUpperBoundsText) {
    EXPECT_EQ(NumberRoom(50), 2);
    EXPECT_EQ(NumberRoom(-40), 3);
    EXPECT_EQ(NumberRoom(2147483646), 10);
}

}  // namespace
