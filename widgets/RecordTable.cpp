/*
 * Sorts a table without moving its records and turns keys into commands. The rows stay where they
 * are; order holds their indices as shown, and the list's selection points into order.
 * ActOnTableKey lets the list take movement keys first, then looks for Enter, Esc and heading
 * letters.
 */
#include "widgets/RecordTable.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "console/KeyCodes.h"
#include "text/Cp437Letters.h"
#include "widgets/NameSearch.h"

namespace {

// The unsigned parameter keeps codes above 127 from reaching toupper as negative values.
char Upper(uint8_t code) { return static_cast<char>(std::toupper(code)); }

}  // namespace

std::vector<int> SortedRows(const std::vector<TableRow>& rows, int column, bool numeric, bool descending) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto col = static_cast<size_t>(column);
    std::vector<std::string> keys;
    // Text keys are made once per row here, not again in each comparison.
    if (!numeric) {
        keys.reserve(rows.size());
        for (const TableRow& row : rows) keys.push_back(Cp437SortKey(PlainName(row[col].shown)));
    }
    auto before = [&](int a, int b) {
        const auto x = static_cast<size_t>(a), y = static_cast<size_t>(b);
        if (numeric)
            return descending ? rows[y][col].number < rows[x][col].number : rows[x][col].number < rows[y][col].number;
        // Descending swaps the operands instead of negating the result, so equal keys still
        // compare as equal and the stable sort keeps their order.
        return descending ? keys[y] < keys[x] : keys[x] < keys[y];
    };
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

TableView::TableView(int rows, int visible) : order(static_cast<size_t>(rows)), list(rows, visible) {
    std::iota(order.begin(), order.end(), 0);
}

TableCommand ActOnTableKey(TableView& view, const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows,
                           PcKey key) {
    if (MoveInList(view.list, key)) return TableCommand::None;
    // Other extended keys stop here, or their scan codes could be taken for letters below.
    if (key.extended) return TableCommand::None;
    if (key.code == kKeyEnter) return TableCommand::Choose;
    if (key.code == kKeyEsc) return TableCommand::Back;
    for (size_t c = 0; c < columns.size(); ++c) {
        // The first column with the letter wins, and a heading must not be empty.
        if (Upper(key.code) != Upper(static_cast<uint8_t>(columns[c].heading.front()))) continue;
        const int column = static_cast<int>(c);
        view.reversed = column == view.sortColumn && !view.reversed;
        view.sortColumn = column;
        // A largestFirst column sorts descending while not reversed and ascending when reversed;
        // other columns do the opposite.
        view.order = SortedRows(rows, column, columns[c].numeric, columns[c].largestFirst != view.reversed);
        view.list.Select(1);
        break;
    }
    return TableCommand::None;
}

int SelectedRow(const TableView& view) { return view.order[static_cast<size_t>(view.list.selection - 1)]; }
