#pragma once
// Checks a record's fields against the file's layout written down from the
// format itself: each field's offset and width as literals, never read from
// the field definitions under test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "formats/records/FixedRecord.h"

struct LayoutRow {
    const char* label;
    std::variant<RecordText, RecordNumber> field;
    int offset;
    int size;  // bytes in the file; a text of at most N characters takes N + 1
};

// Stores a value through each field of an all-zero record and expects its
// bytes at the row's offset, in the row's size, and no other byte touched:
// a number as 81 82 83 84 little-endian, a text too long for the field cut
// to fill it.
template <class Record>
void ExpectLayout(const LayoutRow& row) {
    SCOPED_TRACE(row.label);
    Record record;
    std::array<uint8_t, Record::kSize> expected{};
    if (const auto* number = std::get_if<RecordNumber>(&row.field)) {
        uint32_t bits = 0;
        for (int i = row.size - 1; i >= 0; --i) bits = (bits << 8) | static_cast<uint32_t>(0x81 + i);
        const int shift = 32 - 8 * row.size;
        const int32_t value = static_cast<int32_t>(bits << shift) >> shift;
        record.SetNumber(*number, value);
        EXPECT_EQ(record.Number(*number), value);
        for (int i = 0; i < row.size; ++i)
            expected[static_cast<size_t>(row.offset + i)] = static_cast<uint8_t>(0x81 + i);
    } else {
        const RecordText text = std::get<RecordText>(row.field);
        std::string value;
        for (int i = 0; i < row.size + 4; ++i) value += static_cast<char>('A' + i % 26);
        record.SetText(text, value);
        EXPECT_EQ(record.Text(text), value.substr(0, static_cast<size_t>(row.size - 1)));
        expected[static_cast<size_t>(row.offset)] = static_cast<uint8_t>(row.size - 1);
        for (int i = 1; i < row.size; ++i)
            expected[static_cast<size_t>(row.offset + i)] = static_cast<uint8_t>(value[static_cast<size_t>(i - 1)]);
    }
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(record.bytes[i], expected[i]) << "byte " << i;
}
