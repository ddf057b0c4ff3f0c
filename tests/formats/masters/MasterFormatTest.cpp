/*
 * Checks the table of fields for the masters' file against offsets written out by hand, and checks
 * MasterRecord against the same rows. The format is then used to split a file of exactly eleven
 * records and to refuse one a byte shorter.
 */
#include "formats/masters/MasterFormat.h"

#include <gtest/gtest.h>

#include "tests/support/FieldRows.h"

namespace {

using K = FieldKind;

TEST(MasterFormat, ElevenRecordsOf219BytesFiveTextsAndSixNumbers) {
    EXPECT_EQ(kMasterFormat.fileName, "TRAINERS.DAT");
    EXPECT_EQ(kMasterFormat.recordSize, 219u);
    EXPECT_EQ(kMasterFormat.fixedCount, 11u);
    const FieldRow rows[] = {
        {"Name", K::Text, 0, 31},
        {"Weapon", K::Text, 31, 21},
        {"Beaten", K::Text, 52, 51},
        {"Advice 1", K::Text, 103, 51},
        {"Advice 2", K::Text, 154, 51},
        {"Strength", K::Number, 205, 2},
        {"Hit Points", K::Number, 207, 2},
        {"Gives Hit Points", K::Number, 209, 2},
        {"Gives Strength", K::Number, 211, 2},
        {"Gives Defence", K::Number, 213, 2},
        {"Experience", K::Number, 215, 4},
    };
    ExpectFieldsAndBytes<MasterRecord>(kMasterFormat, rows);
    for (const RecordField& field : kMasterFormat.fields) {
        // Leaves out Experience, the one number of four bytes, which has other limits.
        if (field.kind != K::Number || field.number.width != 2) continue;
        SCOPED_TRACE(field.name);
        EXPECT_EQ(field.low, -32768);
        EXPECT_EQ(field.high, 32767);
    }
    // 11 records of 219 bytes make 2409.
    EXPECT_EQ(SplitRecords(kMasterFormat, std::vector<uint8_t>(2409, 1)).records.size(), 11u);
    EXPECT_TRUE(ShapeFault(kMasterFormat, 2408).has_value());
}

}  // namespace
