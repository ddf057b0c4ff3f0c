/*
 * Pins the number and text helpers to exact results, mostly through tables of input and expected
 * output walked in a loop. The checks do not stop a test, so one run shows every failing row.
 * Numbers are turned into text, read back, fitted to a width and grouped by commas; texts are
 * changed in case or given a closing backslash. The tests share no state.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include "text/NumberText.h"
#include "text/TextHelpers.h"

namespace {

TEST(NumberText, DecimalWithMinusAndNoBlanks) {
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(-42), "-42");
    EXPECT_EQ(NumberText(INT32_MIN), "-2147483648");
}

// Rejected text gives 0, the same as a real zero. Blanks may lead but not trail, and a sign goes
// before the $ of a hex number. $FFFFFFFF is out of range and does not wrap to -1.
TEST(NumberValue, AcceptsOnlyAWholeNumber) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"  42", 42},       {"42x", 0},
        {"$1F", 31},        {"", 0},
        {"   ", 0},         {"-17", -17},
        {"+17", 17},        {"$ff", 255},
        {"-$10", -16},      {"$", 0},
        {"-", 0},           {"42 ", 0},
        {"4 2", 0},         {"2147483647", INT32_MAX},
        {"2147483648", 0},  {"-2147483648", INT32_MIN},
        {"-2147483649", 0}, {"$7FFFFFFF", INT32_MAX},
        {"$FFFFFFFF", 0},   {"99999999999999999999", 0},
        {"1F", 0},          {"--1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberValue(c.text), c.value) << '"' << c.text << '"';
}

// Short text is padded on the left to the width; long text keeps its last width + 1 characters, so
// 12345 in 3 gives "2345" and 42 in 0 gives "2".
TEST(PaddedNumber, PadsShortCutsLong) {
    const struct {
        int32_t value;
        int width;
        char pad;
        const char* text;
    } cases[] = {
        {7, 3, ' ', "  7"},  {12345, 3, ' ', "2345"}, {123, 3, ' ', "123"}, {1234, 3, ' ', "1234"},
        {5, 4, '0', "0005"}, {-5, 3, ' ', " -5"},     {42, 0, ' ', "2"},    {42, -1, ' ', ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaddedNumber(c.value, c.width, c.pad), c.text) << c.value << " in " << c.width;
    }
}

// The sign does not count as a digit, so -123 gets no comma. INT64_MIN has no positive counterpart
// in 64 bits.
TEST(GroupedNumber, CommaBeforeEachGroupOfThree) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {1234567, "1,234,567"},
        {123456, "123,456"},
        {999, "999"},
        {1000, "1,000"},
        {0, "0"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {8589934592, "8,589,934,592"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupedNumber(c.value), c.text) << c.value;
}

TEST(TextHelpers, Capitalised) {
    const struct {
        const char* text;
        bool lowerRest;
        const char* result;
    } cases[] = {
        {"the red dragon", true, "The Red Dragon"},
        {"mcDONALD", true, "Mcdonald"},
        {"mcDONALD", false, "McDONALD"},
        {"o'neil,bob.x/y;z[q\\r]s", false, "O'Neil,Bob.X/Y;Z[Q\\R]S"},
        {"[a]", true, "[A]"},
        {"\x84t\x8E", true, "\x84t\x8E"},  // only a to z change
        {"", true, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Capitalised(c.text, c.lowerRest), c.result) << c.text;
}

TEST(TextHelpers, Case) {
    // The characters {, @ and [ stand right beside the letter ranges, so a bound that is off by
    // one shows here.
    EXPECT_EQ(UpperText("abz{@AZ\x84"), "ABZ{@AZ\x84");
    EXPECT_EQ(LowerChar('Q'), 'q');
    EXPECT_EQ(LowerChar('['), '[');
}

TEST(TextHelpers, WithBackslash) {
    const struct {
        const char* path;
        const char* result;
    } cases[] = {{"C:\\LORD", "C:\\LORD\\"}, {"C:\\LORD\\", "C:\\LORD\\"}, {"", ""}, {"\\", ""}, {"LORD", "LORD\\"}};
    for (const auto& c : cases) EXPECT_EQ(WithBackslash(c.path), c.result) << c.path;
}

}  // namespace
