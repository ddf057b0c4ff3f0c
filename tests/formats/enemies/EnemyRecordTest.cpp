/*
 * Checks the fixed layout of one 239-byte enemy record and how its texts are read when their
 * length byte is too large. The layout rows cover the record without gaps: 61 + 4 + 4 + 61 + 4 + 4
 * + 101 = 239.
 */
#include "formats/enemies/EnemyRecord.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/PatternRecords.h"
#include "tests/support/RecordLayout.h"

namespace {

namespace F = EnemyFields;

TEST(EnemyRecord, EveryFieldAtItsOffsetInItsWidth) {
    static_assert(EnemyRecord::kSize == 239);
    const LayoutRow rows[] = {
        {"Name", F::Name, 0, 61},      {"Strength", F::Strength, 61, 4},      {"Gold", F::Gold, 65, 4},
        {"Weapon", F::Weapon, 69, 61}, {"Experience", F::Experience, 130, 4}, {"Hit Points", F::HitPoints, 134, 4},
        {"Death", F::Death, 138, 101},
    };
    for (const LayoutRow& row : rows) ExpectLayout<EnemyRecord>(row);
}

TEST(EnemyRecord, LengthByteAboveTheMaximumReadsTheFirstCharactersAndIsKept) {
    const struct {
        RecordText field;
        uint8_t length;
    } cases[] = {{F::Name, 61}, {F::Weapon, 255}, {F::Death, 101}, {F::Death, 200}};
    // A text field is a length byte and then its characters, so the 61-byte fields hold 60 and the
    // 101-byte one holds 100. A length of 255 in Weapon therefore reads 60 characters.
    for (const auto& c : cases) {
        EnemyRecord record = PatternEnemy("Rat");
        record.bytes[static_cast<size_t>(c.field.offset)] = c.length;
        const EnemyRecord before = record;
        const std::string text = record.Text(c.field);
        ASSERT_EQ(text.size(), static_cast<size_t>(c.field.maxLength)) << int(c.length);
        // The extra 1 steps over the length byte.
        auto first = before.bytes.begin() + c.field.offset + 1;
        EXPECT_EQ(text, std::string(first, first + c.field.maxLength));
        EXPECT_EQ(record.bytes, before.bytes) << "reading changes nothing";
    }
}

}  // namespace
