// A delete's plan cut short by a kill, finished at the next start with the
// game's writes since: they stay, and nothing moves while anyone plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "saving/InterruptedSaves.h"
#include "tests/support/HeldLock.h"
#include "tests/support/PatternRecords.h"
#include "tests/support/TestDirectory.h"

namespace {

// The record comes by value, so ann, bob and cy keep their own gold and can be used again in later
// cases.
PlayerRecord WithGold(PlayerRecord record, int32_t gold) {
    record.SetNumber(PlayerFields::PocketGold, gold);
    return record;
}

TEST(InterruptedDelete, PlayerFileIsMergedWithTheGamesWritesAndWaitsWhileAnyonePlays) {
    const PlayerRecord ann = PatternPlayer("Ann", 1), bob = PatternPlayer("Bob", 2), cy = PatternPlayer("`%Cy", 3);
    PlayerRecord playing = ann;
    playing.SetNumber(PlayerFields::OnNow, 1);
    // Bob deleted and left out; the save also gave Ann 10 gold.
    const std::vector<uint8_t> read = FileOf({ann, bob, cy});
    // This is what the plan meant to write, with Cy moved up from the third record to the second.
    const std::vector<uint8_t> bytes = FileOf({WithGold(ann, 10), cy});
    // For Wait and Refuse, becomes stays empty and is not compared, because only a Write step has
    // bytes to put down. The note is compared in each case.
    const struct {
        const char* what;
        std::vector<uint8_t> now;
        PlannedFile::Step step;
        std::vector<uint8_t> becomes;
        std::string note;
        bool locked = false;
    } cases[] = {
        {"as the plan found it", read, PlannedFile::Step::Write, bytes, ""},
        {"the game wrote Cy", FileOf({ann, bob, WithGold(cy, 7)}), PlannedFile::Step::Write,
         FileOf({WithGold(ann, 10), WithGold(cy, 7)}), "what the game wrote since is kept"},
        {"the game appended Dee", FileOf({ann, bob, cy, PatternPlayer("Dee", 4)}), PlannedFile::Step::Write,
         FileOf({WithGold(ann, 10), cy, PatternPlayer("Dee", 4)}), "what the game wrote since is kept"},
        {"the game wrote Ann too", FileOf({WithGold(ann, 99), bob, cy}), PlannedFile::Step::Write,
         FileOf({WithGold(ann, 99), cy}), "what the game wrote since is kept, over the save's own edits of Ann"},
        {"Ann plays", FileOf({playing, bob, cy}), PlannedFile::Step::Wait, {}, "the game marks Ann as playing"},
        {"the game holds a lock",
         read,
         PlannedFile::Step::Wait,
         {},
         "the game holds the file locked: it is running",
         true},
        {"a player fewer",
         FileOf({ann, bob}),
         PlannedFile::Step::Refuse,
         {},
         "it no longer holds the players the delete was made from"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDirectory lord;
        lord.Write("PLAYER.DAT", c.now);
        ChangePlan plan;
        plan.folder = lord.Path();
        plan.file = lord / "PLAYER.DAT";
        // The plan carries both sides, the file as first read and the bytes it meant to write.
        // Comparing c.now with read is what can tell a write by the game from an edit by the save.
        plan.read = read;
        plan.bytes = bytes;
        // One entry for each record of read, giving its index in bytes: Ann stays at 0, Bob has no
        // place any more and gets -1, and Cy goes from 2 to 1. A write by the game to Cy at old
        // index 2 must therefore land at index 1.
        plan.places = {0, -1, 1};
        // Declared after the directory, so the lock is released before the directory goes, and no
        // case inherits the lock of the one before.
        std::optional<HeldLock> lock;
        if (c.locked) lock.emplace(plan.file);
        const PlannedFile planned = PlayerFileOfPlan(plan, c.now);
        EXPECT_EQ(planned.step, c.step);
        EXPECT_EQ(planned.note, c.note);
        if (c.step == PlannedFile::Step::Write) {
            EXPECT_EQ(planned.bytes, c.becomes);
        }
    }
}

}  // namespace
