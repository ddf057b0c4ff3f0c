/*
 * Tests the three-way merge of the player file: the bytes first read, the sysop's table made from
 * them, and the bytes the game has written since. EditsOfTable compares the first two,
 * MergeWithNow applies the result to the third, and JoinedRecords turns the merged records back
 * into file bytes to compare. Spouses are stored as player positions, so a delete also changes
 * numbers inside other players' records. The last test covers that renumbering on its own.
 */
#include <gtest/gtest.h>

#include "formats/players/PlayerFile.h"
#include "tests/support/PatternRecords.h"

namespace {

// The table holds live players only, so a slot number falls behind the record number once a
// deleted record comes before it.
PlayerTable TableOf(const std::vector<uint8_t>& file) { return {LivePlayers(file)}; }

// Gives nothing when either step does: when no edits can be made out of the table, or when the
// file as it is now cannot be matched with them.
std::optional<std::vector<MergedRecord>> MergePlayers(const std::vector<uint8_t>& read, const PlayerTable& table,
                                                      const std::vector<uint8_t>& now) {
    const auto edits = EditsOfTable(read, table);
    return edits ? MergeWithNow(*edits, now) : std::nullopt;
}

// The spouse is a player's position, with -1 for nobody.
PlayerRecord Married(PlayerRecord record, int16_t spouse) {
    record.SetNumber(PlayerFields::MarriedTo, spouse);
    return record;
}

PlayerRecord WithGold(PlayerRecord record, int32_t gold) {
    record.SetNumber(PlayerFields::PocketGold, gold);
    return record;
}

PlayerRecord Named(PlayerRecord record, std::string_view realName) {
    record.SetText(PlayerFields::RealName, realName);
    return record;
}

TEST(MergePlayers, ABrowseIsNoEditAndLeavesTheGamesChange) {
    const auto read = FileOf({Named(PatternPlayer("Ann"), "ann lee"), PatternPlayer("Bob", 2)});
    PlayerTable table = TableOf(read);
    // Showing Ann put her Real Name in capitals.
    table.slots[0].SetText(PlayerFields::RealName, "ANN LEE");
    const auto now = FileOf({WithGold(Named(PatternPlayer("Ann"), "ann lee"), 55555), PatternPlayer("Bob", 2)});
    const auto edits = EditsOfTable(read, table);
    ASSERT_TRUE(edits);
    EXPECT_FALSE(AnyEdits(*edits));
    // The result must equal the game's file byte for byte: the new gold is there, and the name is
    // still in small letters, so the capitals from the display were not written.
    const auto merged = MergePlayers(read, table, now);
    ASSERT_TRUE(merged);
    EXPECT_EQ(JoinedRecords(*merged), now);
}

TEST(MergePlayers, RecordsAreMatchedByTheSlotTheyWereReadFrom) {
    PlayerRecord gone = PatternPlayer("X", 3);
    gone.MarkDeleted();
    const auto read = FileOf({PatternPlayer("Ann"), gone, PatternPlayer("Bob", 2)});
    PlayerTable table = TableOf(read);
    table.slots[1] = WithGold(table.slots[1], 7);  // Bob, slot 1, read from record 2
    const auto now =
        FileOf({WithGold(PatternPlayer("Ann"), 9), gone, PatternPlayer("Bob", 2), PatternPlayer("New", 4)});
    const auto merged = MergePlayers(read, table, now);
    ASSERT_TRUE(merged);
    // The record deleted before is dropped, as every save compacts the file.
    EXPECT_EQ(JoinedRecords(*merged), FileOf({WithGold(PatternPlayer("Ann"), 9), WithGold(PatternPlayer("Bob", 2), 7),
                                              PatternPlayer("New", 4)}));
}

// Ann's gold is 1 here and 2 in the game's file, which is a conflict. Bob was deleted here and
// given gold there, and the delete wins without one.
TEST(MergePlayers, BothChangingAPlayerIsAConflictUnlessTheSysopDeletedIt) {
    const auto read = FileOf({PatternPlayer("Ann"), PatternPlayer("Bob", 2)});
    PlayerTable table = TableOf(read);
    table.slots[0] = WithGold(table.slots[0], 1);
    DeletePlayer(table, 1);
    const auto now = FileOf({WithGold(PatternPlayer("Ann"), 2), WithGold(PatternPlayer("Bob", 2), 3)});
    const auto merged = MergePlayers(read, table, now);
    ASSERT_TRUE(merged);
    // A player deleted in this session still has a record in the result, unlike one that was
    // already deleted when the file was read.
    ASSERT_EQ(merged->size(), 2u);
    EXPECT_TRUE((*merged)[0].Conflict());
    EXPECT_EQ(*(*merged)[1].taken, RecordBytes(table.slots[1].bytes.begin(), table.slots[1].bytes.end()));
    EXPECT_FALSE((*merged)[1].Conflict());
}

// Without Ann, Bob is 0, Cy 1, Di 2 and Eve 3. So Bob's spouse 0 becomes -1, Cy's 3 becomes 2,
// Di's 2 becomes 1, and Eve's 1 becomes 0, although Eve was added after the read.
TEST(MergePlayers, TheGamesSpousesFollowTheSysopsDelete) {
    const auto read = FileOf(
        {PatternPlayer("Ann"), PatternPlayer("Bob", 2), PatternPlayer("Cy", 3), Married(PatternPlayer("Di", 4), 2)});
    PlayerTable table = TableOf(read);
    DeletePlayer(table, 0);
    // Meanwhile the game married Cy to Di and Bob to Ann.
    const auto now =
        FileOf({PatternPlayer("Ann"), Married(PatternPlayer("Bob", 2), 0), Married(PatternPlayer("Cy", 3), 3),
                Married(PatternPlayer("Di", 4), 2), Married(PatternPlayer("Eve", 5), 1)});
    const auto merged = MergePlayers(read, table, now);
    ASSERT_TRUE(merged);
    PlayerRecord ann = PatternPlayer("Ann");
    ann.MarkDeleted();
    EXPECT_EQ(JoinedRecords(*merged),
              FileOf({ann, Married(PatternPlayer("Bob", 2), -1), Married(PatternPlayer("Cy", 3), 2),
                      Married(PatternPlayer("Di", 4), 1), Married(PatternPlayer("Eve", 5), 0)}));
    EXPECT_EQ(DeletedPositions(*EditsOfTable(read, table)).positions, std::vector<int>{0});
}

// A second VEX saved meanwhile and dropped the deleted records: the rest are
// found again by their Handles, in order; a player gone is no merge.
TEST(MergePlayers, RecordsAnotherSaveMovedDownAreFoundByTheirHandles) {
    PlayerRecord gone = PatternPlayer("X", 3);
    gone.MarkDeleted();
    const auto read = FileOf({PatternPlayer("Ann"), gone, PatternPlayer("Bob", 2), gone});
    PlayerTable table = TableOf(read);
    table.slots[0] = WithGold(table.slots[0], 7);
    const auto merged = MergePlayers(read, table, FileOf({PatternPlayer("Ann"), WithGold(PatternPlayer("Bob", 2), 9)}));
    ASSERT_TRUE(merged);
    EXPECT_EQ(JoinedRecords(*merged),
              FileOf({WithGold(PatternPlayer("Ann"), 7), WithGold(PatternPlayer("Bob", 2), 9)}));
    // Dropped, and the game added two players since: they stay behind the rest.
    const auto added = MergePlayers(
        read, table,
        FileOf({PatternPlayer("Ann"), PatternPlayer("Bob", 2), PatternPlayer("Cy", 4), PatternPlayer("Di", 5)}));
    ASSERT_TRUE(added);
    // This file has four records, as many as were read, so the count alone does not show the move:
    // Cy now sits where Bob was read.
    EXPECT_EQ(JoinedRecords(*added), FileOf({WithGold(PatternPlayer("Ann"), 7), PatternPlayer("Bob", 2),
                                             PatternPlayer("Cy", 4), PatternPlayer("Di", 5)}));
    EXPECT_FALSE(MergePlayers(read, table, FileOf({PatternPlayer("Ann")})));
    // Cy has Bob's seed and so differs from him in the Handle field alone, which is enough to
    // refuse the merge.
    EXPECT_FALSE(MergePlayers(read, table, FileOf({PatternPlayer("Ann"), PatternPlayer("Cy", 2)})));
}

// A position drops by the number of deleted ones below it: 4 has 1 and 3 below it and becomes 2,
// and 9 becomes 7.
TEST(PositionsGone, PlayersBehindADeleteMoveDownByOne) {
    const PositionsGone gone{{1, 3}};
    const struct {
        int read;
        std::optional<int> after;
    } cases[] = {{0, 0}, {1, std::nullopt}, {2, 1}, {3, std::nullopt}, {4, 2}, {9, 7}};
    for (const auto& c : cases) EXPECT_EQ(gone.After(c.read), c.after) << c.read;
}

}  // namespace
