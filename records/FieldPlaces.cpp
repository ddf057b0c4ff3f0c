/*
 * Works out where each field of a layout stands on the screen, and the reverse, from the layout's
 * columns alone. Fields fill the first column from top to bottom, then the next, and the lookup by
 * cell and the reading order both build on that placing.
 */
#include "records/FieldPlaces.h"

#include <algorithm>

int FieldCount(const RecordLayout& layout) { return static_cast<int>(layout.format->fields.size()); }

// The number is not checked: it must lie from 1 to FieldCount, as 0 would wrap to a huge index.
const RecordField& FieldNumbered(const RecordLayout& layout, int field) {
    return layout.format->fields[static_cast<size_t>(field - 1)];
}

FieldPlace PlaceOf(const RecordLayout& layout, int field) {
    int before = 0;
    for (const FieldColumn& column : layout.columns) {
        // before counts the fields in earlier columns. With columns of 7 and 5 fields, field 9
        // falls in the second, at its first row + 9 - 7 - 1, which is its second row.
        if (field <= before + column.fields)
            return {column.firstLabel.column, column.firstLabel.row + field - before - 1, &column};
        before += column.fields;
    }
    // A field beyond all columns has no column, so callers must not follow the pointer for it.
    // FieldAt compares the row first, and row 0 matches no screen row counted from 1.
    return {0, 0, nullptr};
}

std::string LabelOf(const RecordLayout& layout, int field) {
    // Built in one string: every label is drawn again on every key.
    const std::string_view name = FieldNumbered(layout, field).name;
    // The sizes are unsigned, so labelEnd must not be longer than labelCells.
    const size_t room = static_cast<size_t>(layout.labelCells) - layout.labelEnd.size();
    std::string label;
    label.reserve(room + layout.labelEnd.size());
    label += ' ';
    label += name;
    // Pads a short name and cuts a long one, so labels come out equally wide and the end piece
    // stays in place.
    label.resize(room, ' ');
    label += layout.labelEnd;
    return label;
}

const FieldLook* LookOf(const RecordLayout& layout, const RecordField& field) {
    const auto look = std::find_if(layout.looks.begin(), layout.looks.end(),
                                   [&](const FieldLook& l) { return l.field == field.name; });
    return look == layout.looks.end() ? nullptr : &*look;
}

int FieldAt(const RecordLayout& layout, int column, int row) {
    for (int field = 1; field <= FieldCount(layout); ++field) {
        const FieldPlace place = PlaceOf(layout, field);
        if (place.row == row && column >= place.column->pointer.first && column <= place.column->pointer.last)
            return field;
    }
    return 0;
}

std::vector<int> FieldsAcross(const RecordLayout& layout) {
    std::vector<int> fields;
    for (int field = 1; field <= FieldCount(layout); ++field) fields.push_back(field);
    std::stable_sort(fields.begin(), fields.end(), [&](int a, int b) {
        const FieldPlace pa = PlaceOf(layout, a), pb = PlaceOf(layout, b);
        return pa.row != pb.row ? pa.row < pb.row : pa.labelColumn < pb.labelColumn;
    });
    return fields;
}
