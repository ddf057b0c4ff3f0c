#pragma once
// Checks a file's description against its fields written down from the
// format itself: each field's name, kind, offset and bytes in the file as
// literals, in the editor's order; and, given the record, each field's
// value stored in those bytes and no other.
#include <gtest/gtest.h>

#include <span>
#include <variant>

#include "formats/records/RecordFormat.h"
#include "tests/support/RecordLayout.h"

struct FieldRow {
    const char* name;
    FieldKind kind;
    int offset;
    int bytes;  // a text of at most N characters takes N + 1
};

inline void ExpectFields(const RecordFormat& format, std::span<const FieldRow> rows) {
    ASSERT_EQ(format.fields.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const RecordField& field = format.fields[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(field.name, rows[i].name);
        EXPECT_EQ(field.kind, rows[i].kind);
        if (field.IsText()) {
            EXPECT_EQ(field.text.offset, rows[i].offset);
            EXPECT_EQ(field.text.maxLength + 1, rows[i].bytes);
        } else {
            EXPECT_EQ(field.number.offset, rows[i].offset);
            EXPECT_EQ(field.number.width, rows[i].bytes);
        }
    }
}

template <class Record>
void ExpectFieldsAndBytes(const RecordFormat& format, std::span<const FieldRow> rows) {
    ExpectFields(format, rows);
    for (size_t i = 0; i < rows.size() && i < format.fields.size(); ++i) {
        const RecordField& field = format.fields[i];
        using Field = std::variant<RecordText, RecordNumber>;
        ExpectLayout<Record>(
            {rows[i].name, field.IsText() ? Field(field.text) : Field(field.number), rows[i].offset, rows[i].bytes});
    }
}
