// PLAYER.DAT's layout without a layout: where its fields stand, how each
// value reads, and what Enter and New Day do to a record.
#include "records/PlayerLayout.h"

#include <gtest/gtest.h>

#include "formats/players/PlayerFile.h"
#include "formats/players/PlayerFormat.h"
#include "records/FieldPlaces.h"
#include "records/FieldValues.h"
#include "records/PlayerOnly.h"
#include "records/RecordCopies.h"
#include "tests/support/PatternRecords.h"

namespace {

namespace F = PlayerFields;

// The name must be spelled as the format description has it, because the lookup gives a pointer
// that is dereferenced here without a check.
const RecordField& Field(std::string_view name) { return *kPlayerFormat.Field(name); }

// Fields 1 to 20 fill the left column and 21 to 39 the right, both starting on row 2. Field 20
// stands on row 20 + 1 = 21, field 21 on row 21 - 19 = 2 and field 39 on row 20. A label of 15
// from column 2 ends at 16, which leaves one blank column before the value at 18; the right side
// does the same with 40, 54 and 56.
TEST(PlayerScreen, LabelsAreFifteenWideAndPlacedInTwoColumns) {
    for (int n = 1; n <= 39; ++n) {
        const std::string label = LabelOf(kPlayerLayout, n);
        const FieldPlace place = PlaceOf(kPlayerLayout, n);
        SCOPED_TRACE(label);
        EXPECT_EQ(label.size(), 15u);
        EXPECT_EQ(place.labelColumn, n <= 20 ? 2 : 40);
        EXPECT_EQ(place.row, n <= 20 ? n + 1 : n - 19);
        EXPECT_EQ(place.column->valueColumn, n <= 20 ? 18 : 56);
    }
    EXPECT_EQ(LabelOf(kPlayerLayout, 1), " Handle      : ");
    EXPECT_EQ(LabelOf(kPlayerLayout, 31), " # Of Kids   : ");
}

// A case puts a raw number into record 0 and compares the text shown for it. Both slots matter to
// Married To, whose value is a slot number: 0 and 1 give the handles, 2 is past the end of this
// table, and negative values share one fixed text.
TEST(PlayerScreen, ShowsEachForm) {
    const PlayerTable table{{PatternPlayer("`%Bob"), PatternPlayer("Ann")}};
    // The label picks the field to show and the number says where the value is written, so both
    // must name the same field in a row.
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
    for (const auto& c : cases) {
        // The bytes are built afresh for each case, so a value set by one row cannot reach the
        // next.
        std::vector<RecordBytes> records = BytesOfRecords(table.slots);
        SetNumberIn(records[0], c.number, c.value);
        EXPECT_EQ(ValueTextOf(kPlayerLayout, {records, 0, Field(c.label)}), c.shown) << c.label << " = " << c.value;
    }
    std::vector<RecordBytes> records = BytesOfRecords(table.slots);
    // A letter after a space or an apostrophe is raised, but one after a hyphen is not. The handle
    // is shown as stored, with its colour code.
    SetTextIn(records[0], F::RealName, "john o'neil-smith");
    EXPECT_EQ(ValueTextOf(kPlayerLayout, {records, 0, Field("Real Name")}), "John O'Neil-smith");
    EXPECT_EQ(ValueTextOf(kPlayerLayout, {records, 0, Field("Handle")}), "`%Bob");
}

TEST(PlayerScreen, HitPointsAreBoundByTheRecordsHpMax) {
    PlayerRecord record = PatternPlayer("Bob");
    // 50 is far from the fixed limit of 32000, so the two bounds cannot be mistaken for each
    // other.
    record.SetNumber(F::HpMax, 50);
    EXPECT_EQ(HighIn(record.bytes, Field("Hit Points")), 50);
    EXPECT_EQ(HighIn(record.bytes, Field("HP Max")), 32000);
}

// Enter compares the low byte with the field's "on" value: a match writes 0, anything else writes
// "on". That value is 5 for Seen Master and 1 for Horse, so a Horse of 5 counts as off and becomes
// 1.
TEST(PlayerScreen, EnterFlipsAToggleInItsLowByteAndWritesTheFieldsWidth) {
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
    for (const auto& c : cases) {
        PlayerRecord record = PatternPlayer("Bob");
        // Copied ahead of both writes, so the neighbour check below covers SetNumber as well as
        // StepField.
        PlayerRecord before = record;
        record.SetNumber(c.number, c.before);
        StepField(record.bytes, Field(c.label));
        // Number reads the field's full width, so a high byte left behind would show: 0x0203 must
        // end as 5, not as 0x0205.
        EXPECT_EQ(record.Number(c.number), c.after) << c.label << " from " << c.before;
        // The byte after a one-byte field is another field and stays.
        EXPECT_EQ(record.bytes[static_cast<size_t>(c.number.offset + c.number.width)],
                  before.bytes[static_cast<size_t>(c.number.offset + c.number.width)]);
    }
}

TEST(PlayerScreen, EnterCyclesTheClassOneToThreeAndBringsStrayValuesIn) {
    // A step adds one, and a result above 3 becomes 1, so 7 lands on 1 at once. A value below the
    // range only climbs by one, as -2 does to -1.
    const struct { int32_t before, after; } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {7, 1}, {-2, -1}};
    for (const auto& c : cases) {
        PlayerRecord record = PatternPlayer("Bob");
        record.SetNumber(F::Class, c.before);
        StepField(record.bytes, Field("Class"));
        EXPECT_EQ(record.Number(F::Class), c.after) << c.before;
    }
}

TEST(PlayerScreen, NewDayRestoresHitPointsAndClearsTheDaysFlagsOnly) {
    PlayerRecord record = PatternPlayer("Bob");
    record.SetNumber(F::HitPoints, 3);
    record.SetNumber(F::HpMax, 40);
    // Taken after the two values are set, so the bytes of HpMax must come through NewDay just as
    // they were written here.
    PlayerRecord before = record;
    NewDay(record.bytes);
    EXPECT_EQ(record.Number(F::HitPoints), 40);
    for (RecordNumber cleared : {F::SeenMaster, F::SeenDragon, F::SeenViolet, F::SeenBard, F::PlayerDead})
        EXPECT_EQ(record.Number(cleared), 0) << "offset " << cleared.offset;
    // Compares the whole record byte by byte, so a write that spills past a field's end is caught
    // even where no field is named.
    for (int i = 0; i < PlayerRecord::kSize; ++i) {
        // These ten bytes are the ones NewDay may change. They are written out as plain offsets
        // instead of being taken from PlayerFields, so the check does not lean on the same table
        // as the code it tests.
        bool touched = (i >= 72 && i < 74) || (i >= 103 && i < 105) || (i >= 123 && i < 127) || i == 154 || i == 163;
        if (touched) continue;
        EXPECT_EQ(record.bytes[static_cast<size_t>(i)], before.bytes[static_cast<size_t>(i)]) << "byte " << i;
    }
}

}  // namespace
