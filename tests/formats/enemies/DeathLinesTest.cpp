/*
 * Checks how a death text is split over two lines and joined again. Each row runs SplitDeath and
 * feeds its result to JoinDeath, so the joined column also shows which blanks are lost on the way.
 * The first line holds at most 50 characters, while the second can take a whole 100-character
 * text.
 */
#include "formats/enemies/DeathLines.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(size_t count, char ch) { return std::string(count, ch); }

TEST(DeathLines, SplitBreaksAtABlankAndJoinPutsOneBack) {
    const struct {
        const char* name;
        std::string death, first, second, joined;
    } cases[] = {
        {"short", "You slay it.", "You slay it.", "", "You slay it."},
        {"empty", "", "", "", ""},
        {"exactly 50 stays on line 1", Repeat(50, 'a'), Repeat(50, 'a'), "", Repeat(50, 'a')},
        {"51 with a blank at 50", Repeat(49, 'a') + " b", Repeat(49, 'a'), "b", Repeat(49, 'a') + " b"},
        {"51 with a blank at 51", Repeat(50, 'a') + " ", Repeat(50, 'a'), "", Repeat(50, 'a')},
        {"cut inside a word moves the word down", Repeat(45, 'a') + " bbbbbbbbbb cc", Repeat(45, 'a'), "bbbbbbbbbb cc",
         Repeat(45, 'a') + " bbbbbbbbbb cc"},
        {"no blank in the first 50", Repeat(50, 'a') + "bc d", "", Repeat(50, 'a') + "bc d", Repeat(50, 'a') + "bc d"},
        {"only one blank taken from each side", Repeat(48, 'a') + "  " + "  b", Repeat(48, 'a') + " ", " b",
         Repeat(48, 'a') + "   b"},
        {"a short text loses its last blank too", "You slay it. ", "You slay it.", "", "You slay it."},
        {"a short text's first blank stays", " You slay it.", " You slay it.", "", " You slay it."},
        {"a 100-character text", Repeat(60, 'a') + " " + Repeat(39, 'b'), "", Repeat(60, 'a') + " " + Repeat(39, 'b'),
         Repeat(60, 'a') + " " + Repeat(39, 'b')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DeathLines lines = SplitDeath(c.death);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.second, c.second);
        EXPECT_EQ(JoinDeath(lines), c.joined);
    }
}

TEST(DeathLines, JoinPutsABlankOnlyBetweenTwoLinesAndCutsTo100) {
    EXPECT_EQ(JoinDeath({"It falls.", ""}), "It falls.");
    EXPECT_EQ(JoinDeath({"", "It falls."}), "It falls.");
    // 50 + 1 + 60 would be 111 characters, so the second line loses its last 11.
    EXPECT_EQ(JoinDeath({Repeat(50, 'a'), Repeat(60, 'b')}), Repeat(50, 'a') + " " + Repeat(49, 'b'));
}

}  // namespace
