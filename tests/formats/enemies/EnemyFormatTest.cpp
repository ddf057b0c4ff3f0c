/*
 * Checks the enemy format's table of fields against offsets and widths written out by hand, then
 * splits a file with it. The fields must fill the 239 bytes without a gap: the last starts at 138
 * and takes 101.
 */
#include <gtest/gtest.h>

#include "formats/enemies/EnemyFormat.h"
#include "tests/support/FieldRows.h"

namespace {

TEST(EnemyFormat, SevenFieldsOf131RecordsWithWhateverFollowsCarried) {
    using K = FieldKind;
    const FieldRow rows[] = {
        {"Name", K::Text, 0, 61},     {"Strength", K::Number, 61, 4},    {"Gold", K::Number, 65, 4},
        {"Weapon", K::Text, 69, 61},  {"Experience", K::Number, 130, 4}, {"Hit Points", K::Number, 134, 4},
        {"Death", K::Text, 138, 101},
    };
    EXPECT_EQ(kEnemyFormat.recordSize, 239u);
    EXPECT_EQ(kEnemyFormat.fixedCount, 131u);
    ExpectFields(kEnemyFormat, rows);
    for (const RecordField& field : kEnemyFormat.fields) {
        if (field.IsText()) continue;
        SCOPED_TRACE(field.name);
        // The limits stop one short of the 32-bit extremes at both ends.
        EXPECT_EQ(field.low, -2147483647);
        EXPECT_EQ(field.high, 2147483646);
    }
    // 131 records and three bytes more: the three are the tail.
    const SplitFile split = SplitRecords(kEnemyFormat, std::vector<uint8_t>(31309 + 3, 7));
    EXPECT_EQ(split.records.size(), 131u);
    EXPECT_EQ(split.tail, std::vector<uint8_t>(3, 7));
    // One byte less than 131 * 239 = 31309.
    EXPECT_TRUE(ShapeFault(kEnemyFormat, 31308).has_value());
}

}  // namespace
