/*
 * Checks kPlayerFormat, the field table of PLAYER.DAT, against a second table written out by hand,
 * and the record rules that work through it. The rows in kRows are compared with the format by
 * index, so a field moved, added or dropped in one needs the same change in the other. The other
 * tests put a toggle's yes into an otherwise zero record and read it back, and number the players
 * of a short list that holds a deleted one.
 */
#include <gtest/gtest.h>

#include "formats/players/PlayerFormat.h"
#include "tests/support/PatternRecords.h"

namespace {

// One expected field. The bounds are compared for numbers and cycles alone; text and toggle rows
// carry 0, 0 as fillers.
struct FieldRow {
    const char* name;
    FieldKind kind;
    int offset;
    int bytes;  // a text of at most N characters takes N + 1
    int32_t low, high;
};

using K = FieldKind;
// Each bound stops one short of the int32_t range, so -2147483648 and 2147483647 themselves lie
// outside.
constexpr int32_t kBigLow = -2147483647, kBigHigh = 2147483646;

// PLAYER.DAT's fields in the player editor's order, with the bounds the editor accepts.
const FieldRow kRows[] = {
    {"Handle", K::Text, 0, 21, 0, 0},
    {"Real Name", K::Text, 21, 51, 0, 0},
    {"Hit Points", K::Number, 72, 2, -32000, 0},  // and at most HP Max
    {"HP Max", K::Number, 78, 2, -32000, 32000},
    {"Weapon Num", K::Number, 80, 2, 0, 15},
    {"Weapon Name", K::Text, 82, 21, 0, 0},
    {"Seen Master", K::Toggle, 103, 2, 0, 0},
    {"Forest Fgts", K::Number, 105, 2, 0, 32000},
    {"Human Fgts", K::Number, 107, 2, 0, 32000},
    {"Bank Gold", K::Number, 113, 4, kBigLow, kBigHigh},
    {"Pocket Gold", K::Number, 109, 4, kBigLow, kBigHigh},
    {"Defense", K::Number, 117, 2, -32000, 32000},
    {"Strength", K::Number, 119, 2, -32000, 32000},
    {"Charm", K::Number, 121, 2, -32000, 32000},
    {"Seen Dragon", K::Toggle, 123, 2, 0, 0},
    {"Seen Violet", K::Toggle, 125, 2, 0, 0},
    {"Level", K::Number, 127, 2, 0, 12},
    {"Flirted", K::Toggle, 232, 1, 0, 0},
    {"Armour Num", K::Number, 152, 2, 0, 15},
    {"Armour Name", K::Text, 131, 21, 0, 0},
    {"Player Dead", K::Toggle, 154, 1, 0, 0},
    {"Staying Inn", K::Toggle, 155, 1, 0, 0},
    {"Gems", K::Number, 156, 2, -32000, 32000},
    {"Experience", K::Number, 158, 4, kBigLow, kBigHigh},
    {"Gender", K::Toggle, 162, 1, 0, 0},
    {"Seen Bard", K::Toggle, 163, 1, 0, 0},
    {"Lays", K::Number, 166, 2, 0, 32000},
    {"Class", K::Cycle, 179, 1, 1, 3},
    {"Horse", K::Toggle, 180, 2, 0, 0},
    {"Married To", K::Number, 221, 2, -1, 255},
    {"# Of Kids", K::Number, 210, 2, 0, 32000},
    {"Won Game", K::Number, 212, 2, 0, 32000},
    {"DN Skill", K::Number, 214, 1, 0, 40},
    {"Magic Skill", K::Number, 215, 1, 0, 40},
    {"Theif Skill", K::Number, 216, 1, 0, 40},
    {"DN Left", K::Number, 217, 1, 0, 40},
    {"Magic Left", K::Number, 218, 1, 0, 40},
    {"Theif Left", K::Number, 219, 1, 0, 40},
    {"Play Kills", K::Number, 227, 2, 0, 32000},
};

// Walks both lists by one index, so the sizes must agree first: the ASSERT returns from this
// helper before a longer rows could read past the end of the fields.
void ExpectFields(const RecordFormat& format, std::span<const FieldRow> rows) {
    ASSERT_EQ(format.fields.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const FieldRow& row = rows[i];
        const RecordField& field = format.fields[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(field.name, row.name);
        EXPECT_EQ(field.kind, row.kind);
        // A text keeps its place in field.text, the other kinds in field.number, hence the early
        // continue. The extra byte is the length in front: Handle holds 20 characters in bytes 0
        // to 20, and Real Name starts at 21.
        if (row.kind == K::Text) {
            EXPECT_EQ(field.text.offset, row.offset);
            EXPECT_EQ(field.text.maxLength + 1, row.bytes);
            continue;
        }
        EXPECT_EQ(field.number.offset, row.offset);
        EXPECT_EQ(field.number.width, row.bytes);
        if (row.kind == K::Number || row.kind == K::Cycle) {
            EXPECT_EQ(field.low, row.low);
            EXPECT_EQ(field.high, row.high);
        }
    }
}

// The order is the editor's and not the file's: Bank Gold at 113 comes before Pocket Gold at 109,
// and Flirted at 232 stands between Level and Armour Num.
TEST(PlayerFormat, FieldsInTheEditorsOrderWithTheirPlaceAndBounds) {
    ExpectFields(kPlayerFormat, kRows);
    EXPECT_EQ(kPlayerFormat.recordSize, 236u);
    EXPECT_EQ(kPlayerFormat.fixedCount, 0u);
    // Hit Points may not pass HP Max; Real Name is kept in capitals.
    EXPECT_EQ(kPlayerFormat.fields[2].highFrom.offset, 78);
    EXPECT_TRUE(kPlayerFormat.fields[1].capitals);
}

TEST(PlayerFormat, TogglesHoldTheirYesInTheLowByte) {
    const struct {
        const char* name;
        int32_t yes;
        std::array<std::string_view, 2> shown;
    } cases[] = {
        {"Seen Master", 5, {"Nah.", "Yup!"}},
        {"Player Dead", 5, {"Nah.", "Yup!"}},
        {"Horse", 1, {"Nah.", "Yup!"}},
        {"Gender", 5, {"Man", "Girly"}},
    };
    for (const auto& c : cases) {
        const RecordField* field = kPlayerFormat.Field(c.name);
        ASSERT_NE(field, nullptr) << c.name;
        EXPECT_EQ(field->yes, c.yes) << c.name;
        EXPECT_EQ(field->shown, c.shown) << c.name;
        // Only the byte at the field's offset is set. For the two-byte Seen Master that is byte
        // 103 = 5 while byte 104 stays 0, so the yes must be found in the low byte.
        RecordBytes record(236, 0);
        record[static_cast<size_t>(field->number.offset)] = static_cast<uint8_t>(c.yes);
        EXPECT_TRUE(ToggleIsYes(record, *field)) << c.name;
    }
}

// A Handle of exactly one X (length 1, 0x58) is deleted; a small x, "X ",
// or an X behind a colour code is live.
TEST(PlayerFormat, OnlyTheExactXIsDeletedAndPositionsCountTheLive) {
    std::vector<RecordBytes> records;
    for (const char* handle : {"Bob", "X", "x", "X ", "`2X", "Ann"}) {
        const PlayerRecord record = PatternPlayer(handle);
        records.emplace_back(record.bytes.begin(), record.bytes.end());
    }
    EXPECT_EQ(records[1][0], 1);
    EXPECT_EQ(records[1][1], 0x58);
    // Ann is at index 5 of the list but gets position 4, since the one deleted record before her
    // is not counted; the deleted record itself has no position.
    const std::vector<std::optional<int>> expected = {0, std::nullopt, 1, 2, 3, 4};
    EXPECT_EQ(PositionsOf(kPlayerFormat, records), expected);
}

}  // namespace
