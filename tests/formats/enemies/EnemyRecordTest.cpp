#include "formats/enemies/EnemyRecord.h"

#include <gtest/gtest.h>

#include <climits>

#include "EnemyFixtures.h"

namespace {

namespace F = EnemyFields;

// Every byte outside [offset, offset + count) is as in before.
void ExpectOnlyChanged(const EnemyRecord& record, const EnemyRecord& before, int offset, int count) {
    for (int i = 0; i < EnemyRecord::kSize; ++i) {
        if (i >= offset && i < offset + count) continue;
        ASSERT_EQ(record.bytes[static_cast<size_t>(i)], before.bytes[static_cast<size_t>(i)]) << "byte " << i;
    }
}

TEST(EnemyRecord, NumbersAreLittleEndianAtTheirOffsetsAndNothingElseMoves) {
    const struct {
        const char* name;
        RecordNumber field;
        int32_t value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"Strength", F::Strength, INT32_MIN, {0x00, 0x00, 0x00, 0x80}},
        {"Gold", F::Gold, INT32_MAX, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"Experience", F::Experience, -1500, {0x24, 0xFA, 0xFF, 0xFF}},
        {"HitPoints", F::HitPoints, 0x01020304, {0x04, 0x03, 0x02, 0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EnemyRecord before = PatternEnemy("Rat");
        EnemyRecord record = before;
        record.SetNumber(c.field, c.value);
        EXPECT_EQ(record.Number(c.field), c.value);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(record.bytes[static_cast<size_t>(c.field.offset + i)], c.bytes[static_cast<size_t>(i)]);
        ExpectOnlyChanged(record, before, c.field.offset, 4);
    }
}

TEST(EnemyRecord, SetTextWritesLengthAndCharactersOnly) {
    const struct {
        const char* name;
        RecordText field;
        std::string value, stored;
    } cases[] = {
        {"Name", F::Name, "`4Red Dragon", "`4Red Dragon"},
        {"Weapon cut to 60", F::Weapon, std::string(70, 'w'), std::string(60, 'w')},
        {"Death cut to 100", F::Death, std::string(120, 'd'), std::string(100, 'd')},
        {"empty Name", F::Name, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EnemyRecord before = PatternEnemy("Rat");
        EnemyRecord record = before;
        record.SetText(c.field, c.value);
        EXPECT_EQ(record.Text(c.field), c.stored);
        EXPECT_EQ(record.bytes[static_cast<size_t>(c.field.offset)], c.stored.size());
        ExpectOnlyChanged(record, before, c.field.offset, 1 + static_cast<int>(c.stored.size()));
    }
}

TEST(EnemyRecord, LengthByteAboveTheMaximumReadsTheFirstCharactersAndIsKept) {
    const struct {
        RecordText field;
        uint8_t length;
    } cases[] = {{F::Name, 61}, {F::Weapon, 255}, {F::Death, 101}, {F::Death, 200}};
    for (const auto& c : cases) {
        EnemyRecord record = PatternEnemy("Rat");
        record.bytes[static_cast<size_t>(c.field.offset)] = c.length;
        const EnemyRecord before = record;
        const std::string text = record.Text(c.field);
        ASSERT_EQ(text.size(), static_cast<size_t>(c.field.maxLength)) << int(c.length);
        auto first = before.bytes.begin() + c.field.offset + 1;
        EXPECT_EQ(text, std::string(first, first + c.field.maxLength));
        EXPECT_EQ(record.bytes, before.bytes) << "reading changes nothing";
    }
}

}  // namespace
