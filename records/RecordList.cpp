/*
 * Builds the record table's columns and rows by walking the layout's list in the same order both
 * times, so a row's cell i belongs under column i.
 */
#include "records/RecordList.h"

#include "widgets/TableScreen.h"

namespace {

TableCell NumberCell(int32_t value, int width) { return {NumberInCells(value, width), value}; }

TableCell CellOf(const RecordLayout& layout, const ListColumn& column, const std::vector<RecordBytes>& records,
                 int record) {
    if (column.own) return column.own(records, record);
    if (column.field.empty()) return NumberCell(record + 1, column.column.width);
    // A column's field must be a name the format has, since the result of the lookup is used at
    // once.
    const RecordField& field = *layout.format->Field(column.field);
    const RecordBytes& bytes = records[static_cast<size_t>(record)];
    if (field.IsText()) return {TextIn(bytes, field.text)};
    return NumberCell(NumberIn(bytes, field.number), column.column.width);
}

}  // namespace

std::vector<TableColumn> ListColumnsOf(const RecordLayout& layout) {
    std::vector<TableColumn> columns;
    for (const ListColumn& column : layout.list) columns.push_back(column.column);
    return columns;
}

// Cells are made from the records as they stand at the call, so a later edit needs new rows. No
// records give no rows.
std::vector<TableRow> ListRowsOf(const RecordLayout& layout, const std::vector<RecordBytes>& records) {
    std::vector<TableRow> rows;
    rows.reserve(records.size());
    for (int record = 0; record < static_cast<int>(records.size()); ++record) {
        TableRow& row = rows.emplace_back();
        for (const ListColumn& column : layout.list) row.push_back(CellOf(layout, column, records, record));
    }
    return rows;
}
