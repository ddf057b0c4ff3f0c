/*
 * Pins the rules behind the player editor's fields without drawing a screen: where each numbered
 * field stands, how its value reads, where an arrow key leads and what an edit does to the record.
 * The tests pick a field by its label and write the raw number into a patterned record, then call
 * the editor's function and read the text or the bytes back. Label and record number are given
 * apart, so a table entry tied to the wrong place in the record shows up as a wrong value.
 */
#include "players/PlayerEditorFields.h"

#include <gtest/gtest.h>

#include "console/KeyCodes.h"
#include "tests/support/PatternRecords.h"

namespace {

namespace F = PlayerFields;

// The field whose label starts with the given words.
const EditorField& Field(std::string_view label) {
    // Labels open with a blank, which substr(1) skips. The first match wins, and a label that is
    // not in the table throws, so a renamed field fails its test instead of testing another.
    for (const EditorField& f : EditorFieldTable())
        if (std::string_view(f.label).substr(1).starts_with(label)) return f;
    throw std::logic_error("no field " + std::string(label));
}

TEST(EditorFieldTable, LabelsAreFifteenWideAndPlacedInTwoColumns) {
    // Fields count from 1. Field 20 ends the left column on row 21 and field 21 starts the right
    // one on row 2. A value stands 16 cells after its label's start: 15 for the label, one
    // between.
    for (int n = 1; n <= kEditorFieldCount; ++n) {
        const EditorField& f = EditorFieldAt(n);
        SCOPED_TRACE(f.label);
        EXPECT_EQ(std::string_view(f.label).size(), 15u);
        EXPECT_EQ(f.column, n <= 20 ? 2 : 40);
        EXPECT_EQ(f.row, n <= 20 ? n + 1 : n - 19);
        EXPECT_EQ(f.ValueColumn(), n <= 20 ? 18 : 56);
    }
}

TEST(FieldValueText, ShowsEachForm) {
    PlayerTable table{{PatternPlayer("`%Bob"), PatternPlayer("Ann")}};
    const struct {
        std::string_view label;
        RecordNumber number;
        int32_t value;
        std::string shown;
    } cases[] = {
        {"Hit Points", F::HitPoints, 1234, "1,234"},
        {"Hit Points", F::HitPoints, -1234, "-1,234"},
        {"Weapon Num", F::WeaponNum, 12345, "12345"},
        {"Bank Gold", F::BankGold, 1500, "$1,500.00"},
        {"Pocket Gold", F::PocketGold, -1500, "$-1,500.00"},
        {"Experience", F::Experience, 1234567, "1,234,567"},
        {"Seen Master", F::SeenMaster, 5, "Yup!"},
        {"Seen Master", F::SeenMaster, 0x0105, "Yup!"},  // only the low byte counts
        {"Seen Master", F::SeenMaster, 1, "Nah."},
        {"Horse", F::Horse, 1, "Yup!"},
        {"Horse", F::Horse, 5, "Nah."},
        {"Gender", F::Gender, 5, "Girly"},
        {"Gender", F::Gender, 4, "Man"},
        {"Class", F::Class, 1, "Death Knight"},
        {"Class", F::Class, 2, "Magician"},
        {"Class", F::Class, 3, "Theif"},
        {"Class", F::Class, 0, ""},
        {"Married To", F::MarriedTo, -1, "`%N`7o-`%O`7ne"},
        {"Married To", F::MarriedTo, -7, "`%N`7o-`%O`7ne"},
        {"Married To", F::MarriedTo, 0, "`%Bob"},
        {"Married To", F::MarriedTo, 1, "Ann"},
        {"Married To", F::MarriedTo, 2, "#2 (no such player)"},
        {"Magic Skill", F::MagicSkill, 45, "Mastered"},
        {"Magic Skill", F::MagicSkill, 39, "39"},
        {"Magic Skill", F::MagicSkill, -3, "-3"},
    };
    // Each case changes a copy, so the table that Married To looks names up in stays as built: 0
    // is Bob, 1 is Ann, 2 is past the end.
    for (const auto& c : cases) {
        PlayerRecord record = table.slots[0];
        record.SetNumber(c.number, c.value);
        EXPECT_EQ(FieldValueText(record, Field(c.label), table), c.shown) << c.label << " = " << c.value;
    }
    // A name is stored as typed and capitalised for show: a letter after a blank or an apostrophe
    // is raised, one after a hyphen is not. The Handle keeps its colour codes.
    PlayerRecord record = table.slots[0];
    record.SetText(F::RealName, "john o'neil-smith");
    EXPECT_EQ(FieldValueText(record, Field("Real Name"), table), "John O'Neil-smith");
    EXPECT_EQ(FieldValueText(record, Field("Handle"), table), "`%Bob");
}

// Up and Down step by one, even from 20 to 21. Right goes to the same row of the other column (19
// + 20 = 39) and from there back one row lower (21 - 19 = 2); Left undoes this. A step with no
// field to land on stays put.
TEST(FieldAfterArrow, MovesWithinAndBetweenTheColumns) {
    const struct {
        int from;
        uint8_t scan;
        int to;
    } cases[] = {
        {1, kScanUp, 1},      {2, kScanUp, 1},     {39, kScanDown, 39},  {38, kScanDown, 39}, {20, kScanDown, 21},
        {20, kScanRight, 20}, {1, kScanRight, 21}, {19, kScanRight, 39}, {21, kScanRight, 2}, {39, kScanRight, 20},
        {1, kScanLeft, 1},    {2, kScanLeft, 21},  {20, kScanLeft, 39},  {21, kScanLeft, 1},  {5, kScanHome, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldAfterArrow(c.from, c.scan), c.to) << "from " << c.from << " scan " << int(c.scan);
}

TEST(NumberHigh, HitPointsAreBoundByTheRecordsHpMax) {
    PlayerRecord record = PatternPlayer("Bob");
    record.SetNumber(F::HpMax, 50);
    EXPECT_EQ(NumberHigh(record, Field("Hit Points")), 50);
    EXPECT_EQ(NumberHigh(record, Field("HP Max")), 32000);
}

TEST(ToggleField, FlipsTheLowByteAndWritesTheFieldsWidth) {
    const struct {
        std::string_view label;
        RecordNumber number;
        int32_t before, after;
    } cases[] = {
        {"Seen Master", F::SeenMaster, 1, 5},
        {"Seen Master", F::SeenMaster, 0x0205, 0},
        {"Seen Master", F::SeenMaster, 0x0203, 5},
        {"Horse", F::Horse, 5, 1},
        {"Horse", F::Horse, 1, 0},
        {"Flirted", F::Flirted, 0, 5},
        {"Gender", F::Gender, 5, 0},
        {"Player Dead", F::PlayerDead, -1, 5},
    };
    // The untouched copy is taken before SetNumber, so the neighbouring byte is checked against
    // both writes.
    for (const auto& c : cases) {
        PlayerRecord record = PatternPlayer("Bob");
        PlayerRecord before = record;
        record.SetNumber(c.number, c.before);
        ToggleField(record, Field(c.label));
        EXPECT_EQ(record.Number(c.number), c.after) << c.label << " from " << c.before;
        // The byte after a one-byte field is another field and stays.
        EXPECT_EQ(record.bytes[static_cast<size_t>(c.number.offset + c.number.width)],
                  before.bytes[static_cast<size_t>(c.number.offset + c.number.width)]);
    }
}

// The step comes first and the limit after: 7 becomes 8, is above 3 and falls to 1. A negative
// value merely moves up by one, -2 to -1.
TEST(NextClass, CyclesOneToThreeAndBringsStrayValuesIn) {
    const struct { int32_t before, after; } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {7, 1}, {-2, -1}};
    for (const auto& c : cases) {
        PlayerRecord record = PatternPlayer("Bob");
        record.SetNumber(F::Class, c.before);
        NextClass(record);
        EXPECT_EQ(record.Number(F::Class), c.after) << c.before;
    }
}

TEST(NewDay, RestoresHitPointsAndClearsTheDaysFlagsOnly) {
    PlayerRecord record = PatternPlayer("Bob");
    record.SetNumber(F::HitPoints, 3);
    record.SetNumber(F::HpMax, 40);
    PlayerRecord before = record;
    NewDay(record);
    EXPECT_EQ(record.Number(F::HitPoints), 40);
    for (RecordNumber cleared : {F::SeenMaster, F::SeenDragon, F::SeenViolet, F::SeenBard, F::PlayerDead})
        EXPECT_EQ(record.Number(cleared), 0) << "offset " << cleared.offset;
    // The bytes a new day may change are listed here as plain offsets, so a field that moves in
    // the record must be moved here as well.
    for (int i = 0; i < PlayerRecord::kSize; ++i) {
        bool touched = (i >= 72 && i < 74) || (i >= 103 && i < 105) || (i >= 123 && i < 127) || i == 154 || i == 163;
        if (touched) continue;
        EXPECT_EQ(record.bytes[static_cast<size_t>(i)], before.bytes[static_cast<size_t>(i)]) << "byte " << i;
    }
}

}  // namespace
