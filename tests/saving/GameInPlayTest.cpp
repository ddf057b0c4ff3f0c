/*
 * Checks how WhoPlays tells from a player file that the game is in use: by live records with a
 * nonzero on-now byte, or by a lock another program holds on the file.
 */
#include "saving/GameInPlay.h"

#include <gtest/gtest.h>

#include "formats/players/PlayerFormat.h"
#include "tests/support/HeldLock.h"
#include "tests/support/PatternRecords.h"
#include "tests/support/TestDirectory.h"

namespace {

PlayerRecord OnNow(PlayerRecord record, uint8_t value) {
    // Works on a copy, so the pattern passed in stays unmarked. The test sets 1 and 255 to show
    // that both values count as a mark.
    record.bytes[170] = value;
    return record;
}

TEST(GameInPlay, TheLiveRecordsMarkedOnNowAndAnotherProgramsLock) {
    TestDirectory lord;
    const std::string path = lord / "PLAYER.DAT";
    EXPECT_FALSE(WhoPlays(kPlayerFormat, path).Any()) << "no file, nobody";

    PlayerRecord gone = OnNow(PatternPlayer("X"), 1);
    lord.Write("PLAYER.DAT",
               FileOf({OnNow(PatternPlayer("Ann"), 1), PatternPlayer("Bob"), gone, OnNow(PatternPlayer("`%Cy"), 255)}));
    const GameInPlay marked = WhoPlays(kPlayerFormat, path);
    EXPECT_EQ(marked.playing, (std::vector<std::string>{"Ann", "`%Cy"})) << "a deleted record plays no one";
    EXPECT_FALSE(marked.locked);
    EXPECT_TRUE(marked.OnlyMarks());

    lord.Write("PLAYER.DAT", FileOf({PatternPlayer("Ann"), PatternPlayer("Bob")}));
    EXPECT_FALSE(WhoPlays(kPlayerFormat, path).Any());
    // The file just written marks nobody, so from here the lock alone has to make Any() true and
    // OnlyMarks() false.
    const HeldLock lock(path);
    ASSERT_TRUE(lock.Held());
    const GameInPlay locked = WhoPlays(kPlayerFormat, path);
    EXPECT_TRUE(locked.locked);
    EXPECT_TRUE(locked.playing.empty());
    EXPECT_TRUE(locked.Any());
    EXPECT_FALSE(locked.OnlyMarks());
}

}  // namespace
