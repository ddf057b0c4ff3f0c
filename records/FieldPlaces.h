#pragma once
// Where a layout's fields stand and which one stands where: pure, from
// the layout's columns. Fields are numbered from 1 in the description's order.
#include <string>
#include <vector>

#include "records/RecordLayout.h"

struct FieldPlace {
    int labelColumn, row;
    const FieldColumn* column;  // its value column and cells
};

int FieldCount(const RecordLayout& layout);
const RecordField& FieldNumbered(const RecordLayout& layout, int field);
FieldPlace PlaceOf(const RecordLayout& layout, int field);
std::string LabelOf(const RecordLayout& layout, int field);
// How the field looks when it looks other than its kind; none when it does not.
const FieldLook* LookOf(const RecordLayout& layout, const RecordField& field);
// The field whose label stands on row and in whose pointer columns column
// lies; 0 when none.
int FieldAt(const RecordLayout& layout, int column, int row);
// Every field as the rows read: left to right, then down.
std::vector<int> FieldsAcross(const RecordLayout& layout);
