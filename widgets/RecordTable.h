#pragma once
// A table of records, one per row, that sorts by any column: what the
// player and monster lists show and how their keys act. Pure: no screen.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/KeyReader.h"
#include "widgets/ScrollList.h"

struct TableColumn {
    std::string_view heading;  // its first letter sorts by the column
    int width;
    bool numeric;           // right-aligned, sorted by number
    bool largestFirst;      // how its first sort goes: a list of gold shows the richest first
    bool coloured = false;  // the cells hold colour codes
};

struct TableCell {
    std::string shown;
    int64_t number = 0;  // what a numeric column sorts by
};

using TableRow = std::vector<TableCell>;  // one cell per column

// Rows in sort order, as indices into rows: numbers smallest first, texts
// A to Z without regard to case or colour codes, an accented letter beside
// its base letter; descending turns that round. Rows that compare equal stay in their first order either way.
std::vector<int> SortedRows(const std::vector<TableRow>& rows, int column, bool numeric, bool descending);

struct TableView {
    std::vector<int> order;  // the rows as shown
    int sortColumn = 0;
    bool reversed = false;
    ScrollList list;

    TableView(int rows, int visible);
};

enum class TableCommand { None, Choose, Back };

// Moves the selection, or sorts by the column whose heading starts with the
// letter typed: first the column's own way, again the other way round.
// Enter chooses, Esc goes back.
TableCommand ActOnTableKey(TableView& view, const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows,
                           PcKey key);
// The row under the selection, as an index into rows.
int SelectedRow(const TableView& view);
