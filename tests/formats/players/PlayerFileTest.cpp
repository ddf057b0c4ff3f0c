/*
 * Player records are taken from file bytes into a table and back, first in memory and then through
 * a real PLAYER.DAT. Loading drops the records marked deleted, so a player's slot can change from
 * one load to the next. Marriages refer to players by position, which is why deleting a player
 * also has to adjust the numbers held by others. The tests on disk add missing, oversized and
 * replaced files, and the name list that is read without a table.
 */
#include "formats/players/PlayerFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/PatternRecords.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

// The test framework builds a new fixture object for each test, so both folders start fresh and no
// PLAYER.DAT carries over from one test to the next.
class PlayerFileOnDisk : public testing::Test {
protected:
    std::string Path() const { return dir_.File("PLAYER.DAT"); }
    void Write(const std::vector<uint8_t>& bytes) const { dir_.Write("PLAYER.DAT", bytes); }
    TestDirectory dir_;
    TestDirectory editor_;  // the editor's own folder, for the save's journal
};

TEST(PlayerFileBytes, DeletedRecordsDropOnLoadAndLiveOnesKeepEveryByte) {
    // The handle "X" is what makes a record count as deleted here; the other two are live.
    PlayerRecord bob = PatternPlayer("Bob", 3), gone = PatternPlayer("X", 5), ann = PatternPlayer("Ann", 9);
    PlayerTable table{LivePlayers(FileOf({bob, gone, ann}))};
    // Slots count from 0, so the two live records fill slots 0 and 1 with no gap where the deleted
    // one stood.
    ASSERT_EQ(table.LastUsedSlot(), 1);
    EXPECT_EQ(PlayerFileBytes(table), FileOf({bob, ann}));

    // A record deleted in the editor is written once more and dropped next time.
    table.slots[1].MarkDeleted();
    std::vector<uint8_t> saved = PlayerFileBytes(table);
    // Two records of 236 bytes: the one just marked deleted is still among them.
    EXPECT_EQ(saved.size(), 472u);
    PlayerTable again{LivePlayers(saved)};
    EXPECT_EQ(PlayerFileBytes(again), FileOf({bob}));
}

// The number is the spouse's position among the live players, counted from 0, and -1 means
// unmarried.
PlayerRecord MarriedTo(std::string_view handle, int32_t spouse) {
    PlayerRecord r = PatternPlayer(handle);
    r.SetNumber(PlayerFields::MarriedTo, spouse);
    return r;
}

TEST(DeletePlayer, SpousesStillNameTheSamePlayersAfterTheNextLoad) {
    // Ann -> Bob -> Cid -> Dee in a chain; Eve is married to Ann, before the gap.
    PlayerTable table{
        {MarriedTo("Ann", 1), MarriedTo("Bob", 2), MarriedTo("Cid", 3), MarriedTo("Dee", -1), MarriedTo("Eve", 0)}};
    // Bob is at position 1. Ann, who named him, becomes -1; Cid's 3 for Dee drops to 2 because Dee
    // moves up one; Eve's 0 lies before the gap and stays. Bob's own number is left alone, as his
    // record goes at the next load.
    DeletePlayer(table, 1);
    // The repeat must not shift the numbers again, or Cid's 2 would no longer mean Dee.
    DeletePlayer(table, 1);  // a second confirm changes nothing more
    auto spouses = [](const PlayerTable& t) {
        std::vector<int32_t> s;
        for (const PlayerRecord& r : t.slots) s.push_back(r.Number(PlayerFields::MarriedTo));
        return s;
    };
    EXPECT_EQ(spouses(table), (std::vector<int32_t>{-1, 2, 2, -1, 0}));
    EXPECT_EQ(table.SlotAtPosition(1), 2) << "Cid is now the second live player";

    // A later delete counts positions among the records still live.
    DeletePlayer(table, 3);
    // The argument was slot 3, but with Bob gone Dee is at position 2, so that is the number
    // cleared from Cid. The deleted Bob keeps his 2.
    EXPECT_EQ(spouses(table), (std::vector<int32_t>{-1, 2, -1, -1, 0}));
    PlayerTable reloaded{LivePlayers(PlayerFileBytes(table))};
    // Ann, Cid and Eve remain, now in slots 0 to 2, so positions and slots agree again.
    ASSERT_EQ(reloaded.slots.size(), 3u);
    EXPECT_EQ(reloaded.slots[0].Number(PlayerFields::MarriedTo), -1);
    EXPECT_EQ(reloaded.slots[2].Text(PlayerFields::Handle), "Eve");
    EXPECT_EQ(reloaded.slots[2].Number(PlayerFields::MarriedTo), 0) << "still Ann";
}

TEST(PlayerFileBytes, OnlyDeletedRecordsGiveAnEmptyTable) {
    // A file of nothing but deleted records is no error; it loads as an empty list.
    EXPECT_TRUE(LivePlayers(FileOf({PatternPlayer("X"), PatternPlayer("X")})).empty());
    EXPECT_TRUE(PlayerFileBytes(PlayerTable{}).empty());
}

TEST(PlayerFileBytes, FileEndingInsideARecordIsReadPastEnd) {
    std::vector<uint8_t> bytes = FileOf({PatternPlayer("Bob"), PatternPlayer("Ann")});
    // The two records take 472 bytes, so this adds 28 zero bytes: the start of a third record that
    // is not complete.
    bytes.resize(500);
    try {
        LivePlayers(bytes);
        FAIL() << "500 bytes loaded";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Number(), 100);
    }
}

TEST_F(PlayerFileOnDisk, MissingFileIsReportedAndNotCreated) {
    // A missing file comes back as an outcome, not as an exception, so the caller can tell it from
    // a file that fails to read.
    EXPECT_EQ(LoadPlayerTable(Path()).outcome, PlayerTableLoad::Outcome::Missing);
    EXPECT_FALSE(LoadNameList(Path()).present);
    EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(PlayerFileOnDisk, MoreLivePlayersThanTheTableHoldsAreRefusedWhole) {
    std::vector<PlayerRecord> many(kPlayerTableSlots + 1, PatternPlayer("Bob"));
    Write(FileOf(many));
    PlayerTableLoad load = LoadPlayerTable(Path());
    EXPECT_EQ(load.outcome, PlayerTableLoad::Outcome::TooManyPlayers);
    // The full count is reported although the table stays empty, so a caller can say how many
    // players there were. Equal names are counted separately.
    EXPECT_EQ(load.livePlayers, kPlayerTableSlots + 1);
    EXPECT_TRUE(load.table.slots.empty());

    // Deleted records do not count: 256 live among them load.
    many.back() = PatternPlayer("X");
    Write(FileOf(many));
    EXPECT_EQ(LoadPlayerTable(Path()).table.slots.size(), static_cast<size_t>(kPlayerTableSlots));
}

TEST_F(PlayerFileOnDisk, AFileFarLargerThanLordKeepsIsRefusedUnread) {
    Write({});
    // The size is a multiple of 236, so the refusal cannot come from an incomplete record at the
    // end.
    ASSERT_EQ(::truncate(Path().c_str(), 236 * 444000), 0);  // 100 MB of whole records, sparse
    EXPECT_EQ(ErrorNumberOf([&] { LoadPlayerTable(Path()); }), EFBIG);
    EXPECT_EQ(ErrorNumberOf([&] { LoadNameList(Path()); }), EFBIG);
    ASSERT_EQ(::truncate(Path().c_str(), kPlayerFileLimit), 0);  // up to the limit it is read
    // The extended file reads as zeros, and a record of zeros counts as live. These are more than
    // the table holds, yet the count still covers the whole file.
    EXPECT_EQ(LoadPlayerTable(Path()).livePlayers, static_cast<int>(kPlayerFileLimit / 236));
}

TEST_F(PlayerFileOnDisk, SaveReplacesTheFileAndKeepsItsPermissions) {
    Write(FileOf({PatternPlayer("Bob"), PatternPlayer("X"), PatternPlayer("Ann")}));
    ::chmod(Path().c_str(), 0640);
    PlayerTableLoad load = LoadPlayerTable(Path());
    ASSERT_EQ(load.outcome, PlayerTableLoad::Outcome::Loaded);
    ReplaceFile(editor_.AsStateFolder(), Path(), PlayerFileBytes(load.table));
    // The deleted record was dropped by the load, so the file that replaces the old one is a
    // record shorter.
    EXPECT_EQ(ReadWholeFile(Path(), kPlayerFileLimit), FileOf({PatternPlayer("Bob"), PatternPlayer("Ann")}));
    struct stat st {};
    ::stat(Path().c_str(), &st);
    // The replacement must take over the old file's mode; a newly created file would otherwise get
    // its mode from the process's defaults.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(PlayerFileOnDisk, NameListSkipsDeletedAndHoldsEveryLivePlayer) {
    std::vector<PlayerRecord> records = {PatternPlayer("`%Bob"), PatternPlayer("X"), PatternPlayer("x")};
    Write(FileOf(records));
    NameList list = LoadNameList(Path());
    EXPECT_TRUE(list.present);
    // Colour codes stay in the names as stored, and a lower-case "x" is an ordinary player: the
    // test for a deleted record is case-sensitive.
    EXPECT_EQ(list.names, (std::vector<std::string>{"`%Bob", "x"}));

    // A game far past 250 players, the last of them after a deleted record.
    records.assign(4781, PatternPlayer("Ann"));
    records.push_back(PatternPlayer("X"));
    records.push_back(PatternPlayer("Zoe"));
    Write(FileOf(records));
    list = LoadNameList(Path());
    // Of 4783 records one is deleted. The name list is not held to the table's number of slots.
    // The count is asserted first because back() on an empty list is undefined.
    ASSERT_EQ(list.names.size(), 4782u);
    EXPECT_EQ(list.names.back(), "Zoe");
}

}  // namespace
