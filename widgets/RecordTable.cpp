#include "widgets/RecordTable.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "console/KeyCodes.h"
#include "widgets/NameSearch.h"

namespace {

std::string SortText(const TableCell& cell) {
    std::string text = PlainName(cell.shown);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

char Upper(uint8_t code) { return static_cast<char>(std::toupper(code)); }

}  // namespace

std::vector<int> SortedRows(const std::vector<TableRow>& rows, int column, bool numeric, bool descending) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto col = static_cast<size_t>(column);
    auto before = [&](int a, int b) {
        const TableCell& x = rows[static_cast<size_t>(a)][col];
        const TableCell& y = rows[static_cast<size_t>(b)][col];
        if (numeric) return descending ? y.number < x.number : x.number < y.number;
        return descending ? SortText(y) < SortText(x) : SortText(x) < SortText(y);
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
    if (key.extended) return TableCommand::None;
    if (key.code == kKeyEnter) return TableCommand::Choose;
    if (key.code == kKeyEsc) return TableCommand::Back;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (Upper(key.code) != Upper(static_cast<uint8_t>(columns[c].heading.front()))) continue;
        const int column = static_cast<int>(c);
        view.reversed = column == view.sortColumn && !view.reversed;
        view.sortColumn = column;
        view.order = SortedRows(rows, column, columns[c].numeric, columns[c].largestFirst != view.reversed);
        view.list.Select(1);
        break;
    }
    return TableCommand::None;
}

int SelectedRow(const TableView& view) { return view.order[static_cast<size_t>(view.list.selection - 1)]; }
