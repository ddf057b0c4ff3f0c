#include <gtest/gtest.h>

#include "formats/enemies/EnemyFormat.h"

namespace {

TEST(EnemyFormat, SevenFieldsOf131RecordsWithWhateverFollowsCarried) {
    using K = FieldKind;
    const struct {
        const char* name;
        FieldKind kind;
        int offset;
        int bytes;
    } rows[] = {
        {"Name", K::Text, 0, 61},     {"Strength", K::Number, 61, 4},    {"Gold", K::Number, 65, 4},
        {"Weapon", K::Text, 69, 61},  {"Experience", K::Number, 130, 4}, {"Hit Points", K::Number, 134, 4},
        {"Death", K::Text, 138, 101},
    };
    EXPECT_EQ(kEnemyFormat.recordSize, 239u);
    EXPECT_EQ(kEnemyFormat.fixedCount, 131u);
    ASSERT_EQ(kEnemyFormat.fields.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const RecordField& field = kEnemyFormat.fields[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(field.name, rows[i].name);
        EXPECT_EQ(field.kind, rows[i].kind);
        if (field.IsText()) {
            EXPECT_EQ(field.text.offset, rows[i].offset);
            EXPECT_EQ(field.text.maxLength + 1, rows[i].bytes);
        } else {
            EXPECT_EQ(field.number.offset, rows[i].offset);
            EXPECT_EQ(field.number.width, rows[i].bytes);
            EXPECT_EQ(field.low, -2147483647);
            EXPECT_EQ(field.high, 2147483646);
        }
    }
    // 131 records and three bytes more: the three are the tail.
    const SplitFile split = SplitRecords(kEnemyFormat, std::vector<uint8_t>(31309 + 3, 7));
    EXPECT_EQ(split.records.size(), 131u);
    EXPECT_EQ(split.tail, std::vector<uint8_t>(3, 7));
    EXPECT_TRUE(ShapeFault(kEnemyFormat, 31308).has_value());
}

}  // namespace
