/*
 * Turns the monster table into rows of cells for a table screen: the columns are fixed data, and
 * the rows are built afresh from the records, in table order, leaving the table unchanged.
 */
#include "enemies/EnemyList.h"

#include "widgets/TableScreen.h"

namespace {

namespace F = EnemyFields;

// Widths that fill the 77 cells inside the frame, a blank between columns.
const std::vector<TableColumn> kColumns = {
    {"Pos", 3, true, false},  {"Name", 29, false, false, true}, {"Strength", 10, true, true},
    {"Gold", 10, true, true}, {"Experience", 10, true, true},   {"Hit Points", 10, true, true},
};

TableCell Number(int32_t value) { return {NumberInCells(value, 10), value}; }

}  // namespace

const std::vector<TableColumn>& EnemyListColumns() { return kColumns; }

std::vector<TableRow> EnemyListRows(const EnemyTable& table) {
    std::vector<TableRow> rows;
    for (size_t n = 0; n < table.records.size(); ++n) {
        const EnemyRecord& r = table.records[n];
        // Cells follow the order of kColumns, and the 3 matches the first column's width; n counts
        // from 0, so record 0 shows as 1.
        rows.push_back({
            {NumberInCells(static_cast<int32_t>(n) + 1, 3), static_cast<int64_t>(n) + 1},
            {r.Text(F::Name)},
            Number(r.Number(F::Strength)),
            Number(r.Number(F::Gold)),
            Number(r.Number(F::Experience)),
            Number(r.Number(F::HitPoints)),
        });
    }
    return rows;
}
