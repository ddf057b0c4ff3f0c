/*
 * Checks that the enemy table survives the way from file to memory and back. EnemiesFromBytes
 * splits the bytes into 131 records and a tail, and EnemyFileBytes joins them again;
 * LoadEnemyTable does the reading from disk, and ReplaceFile the saving. The fixtures fill the
 * records with non-zero noise, so a lost byte shows up in the comparison. A missing file is an
 * answer, while one that is too short is an error.
 */
#include "formats/enemies/EnemyFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/PatternRecords.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace F = EnemyFields;

TEST(EnemyFileBytes, EveryByteOfEveryRecordRoundTrips) {
    std::vector<EnemyRecord> records = PatternEnemies();
    // The extremes of 32 bits must be stored as they are, even where they lie outside the limits
    // the format sets for its number fields.
    records[0].SetNumber(F::Strength, INT32_MIN);
    records[0].SetNumber(F::Gold, INT32_MAX);
    records[130].SetNumber(F::Experience, -1);
    records[130].SetNumber(F::HitPoints, INT32_MAX);
    const std::vector<uint8_t> file = FileOf(records);
    // 131 records of 239 bytes each.
    ASSERT_EQ(file.size(), 31309u);
    EnemyTable table = EnemiesFromBytes(file);
    ASSERT_EQ(table.records.size(), 131u);
    EXPECT_EQ(table.records[0].Number(F::Strength), INT32_MIN);
    EXPECT_EQ(table.records[0].Number(F::Gold), INT32_MAX);
    EXPECT_EQ(table.records[130].Text(F::Name), "Monster 131");
    EXPECT_TRUE(table.tail.empty());
    EXPECT_EQ(EnemyFileBytes(table), file);
}

TEST(EnemyFileBytes, BytesBehindTheLastRecordAreKept) {
    const std::vector<uint8_t> tail = {0x1A, 0, 0xFF, 'L', 'O', 'R', 'D'};
    const std::vector<uint8_t> file = FileOf(PatternEnemies(), tail);
    EnemyTable table = EnemiesFromBytes(file);
    EXPECT_EQ(table.tail, tail);
    // Records have a fixed size, so a new name moves nothing behind it.
    table.records[5].SetText(F::Name, "Edited");
    std::vector<uint8_t> saved = EnemyFileBytes(table);
    ASSERT_EQ(saved.size(), file.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), saved.end() - static_cast<long>(tail.size())));
}

TEST(EnemyFileBytes, FewerThan131WholeRecordsIsReadPastEnd) {
    std::vector<uint8_t> file = FileOf(PatternEnemies());
    // Nothing at all, one whole record, and one byte less than the full 31309.
    for (size_t size : {size_t{0}, size_t{239}, file.size() - 1}) {
        std::vector<uint8_t> shorter(file.begin(), file.begin() + static_cast<long>(size));
        EXPECT_EQ(ErrorNumberOf([&] { EnemiesFromBytes(shorter); }), kErrorReadPastEnd) << size;
    }
}

// GoogleTest builds a new fixture for each test, so both directories start empty. Path is in lower
// case while the tests write the file in other spellings, which makes each load search without
// regard to case.
class EnemyFileOnDisk : public testing::Test {
protected:
    std::string Path() const { return dir_.File("lenemy.dat"); }
    TestDirectory dir_;
    TestDirectory editor_;  // the editor's own folder, for the save's journal
};

TEST_F(EnemyFileOnDisk, MissingFileIsReportedAndNotCreated) {
    EXPECT_FALSE(LoadEnemyTable(Path()).present);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{});
}

TEST_F(EnemyFileOnDisk, ShortFileIsError100AndLeftAsItWas) {
    std::vector<uint8_t> file = FileOf(PatternEnemies());
    file.resize(31308);
    dir_.Write("LENEMY.DAT", file);
    EXPECT_EQ(ErrorNumberOf([&] { LoadEnemyTable(Path()); }), kErrorReadPastEnd);
    // A failed load must not have touched the file.
    EXPECT_EQ(dir_.Read("LENEMY.DAT"), file);
}

TEST_F(EnemyFileOnDisk, FoundWithoutCaseAndSavedInPlaceWithItsPermissions) {
    const std::vector<uint8_t> file = FileOf(PatternEnemies(), {1, 2, 3});
    dir_.Write("LEnemy.Dat", file);
    ::chmod(dir_.File("LEnemy.Dat").c_str(), 0640);
    EnemyTableLoad load = LoadEnemyTable(Path());
    ASSERT_TRUE(load.present);
    load.table.records[0].SetNumber(F::Strength, 7);
    ReplaceFile(editor_.AsStateFolder(), Path(), EnemyFileBytes(load.table));
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"LEnemy.Dat"});
    std::vector<uint8_t> expected = file;
    // Strength of the first record starts at byte 61 and is stored lowest byte first, so 7 becomes
    // 7, 0, 0, 0. Nothing else may differ, the tail included.
    expected[61] = 7, expected[62] = 0, expected[63] = 0, expected[64] = 0;
    EXPECT_EQ(dir_.Read("LEnemy.Dat"), expected);
    struct stat st {};
    ::stat(dir_.File("LEnemy.Dat").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
