/*
 * Shows a table over the whole screen and lets the sysop pick a row. ChooseFromTable draws the
 * view, waits for a key, and lets ActOnTableKey change the view or end the loop. Draw keeps no
 * state of its own: it paints everything from the view each time, so a sort or a scroll shows on
 * the next pass. Column widths serve headings and cells alike, which keeps them lined up.
 */
#include "widgets/TableScreen.h"

#include <string>

#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/PageColourText.h"
#include "console/Screen.h"
#include "text/NumberText.h"
#include "text/TextHelpers.h"

namespace {

constexpr int kFirstColumn = 3;
constexpr char kMarker = '\x10';  // the triangle pointing right

// The first cells characters of a coloured text: its codes take no cell.
std::string CutToCells(std::string_view text, int cells) {
    // A code is copied whole without using up a cell. Where `2 is a code, "`2Gold" cut to 2 cells
    // gives "`2Go", four characters long. A plain substr could split a code or count it as text.
    std::string cut;
    for (size_t i = 0; i < text.size() && cells > 0; ++i) {
        const bool code = text[i] == '`' && i + 1 < text.size() && PageCodeColour(text[i + 1]) >= 0;
        cut += text[i];
        if (code)
            cut += text[++i];
        else
            --cells;
    }
    return cut;
}

// Fills the column's width exactly: "Gold" in 6 cells gets two blanks before it in a numeric
// column, after it in others. Longer text loses its right end, digits included, so numbers should
// be made to fit beforehand.
std::string Aligned(const TableColumn& column, const std::string& text) {
    const std::string cut = text.substr(0, static_cast<size_t>(column.width));
    const std::string pad = RepeatChar(column.width - static_cast<int>(cut.size()), ' ');
    return column.numeric ? pad + cut : cut + pad;
}

void DrawCell(int x, int y, const TableColumn& column, const TableCell& cell, bool selected) {
    if (column.coloured) {
        // Codes set their colour on black: the column gets a black strip.
        Screen::SetColors(7, 0);
        // The strip is blanked first because the coloured text may be shorter than the column.
        // Selection changes nothing here; the marker at the row's left shows it.
        PageWrite(x, y, RepeatChar(column.width, ' '));
        PageWriteColoured(x, y, CutToCells(cell.shown, column.width));
        return;
    }
    if (selected)
        Screen::SetColors(15, 1);
    else
        Screen::SetColors(11, 3);
    PageWrite(x, y, Aligned(column, cell.shown));
}

// Lists the first letter of each heading, the same letters ActOnTableKey sorts by; no heading may
// be empty.
std::string KeyHelp(const std::vector<TableColumn>& columns) {
    std::string letters;
    for (const TableColumn& column : columns) letters += std::string(1, column.heading.front()) + " ";
    return "Enter: Open  Esc: Back  \x18\x19 PgUp PgDn Home End: Move  " + letters + ": Sort";
}

void Draw(std::string_view title, const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows,
          const TableView& view) {
    const int screenRows = Screen::Rows();
    Screen::SetColors(11, 3);
    FramedBox(1, 1, 80, screenRows, title);
    int x = kFirstColumn;
    for (size_t c = 0; c < columns.size(); ++c) {
        const bool sorting = static_cast<int>(c) == view.sortColumn;
        if (sorting)
            Screen::SetColors(14, 1);
        else
            Screen::SetColors(15, 3);
        PageWrite(x, 2, Aligned(columns[c], std::string(columns[c].heading)));
        x += columns[c].width + 1;
    }
    for (int entry = view.list.first; entry <= view.list.Last(); ++entry) {
        // The frame is on row 1 and the headings on row 2, so the window's first entry goes on row
        // 3.
        const int y = entry - view.list.first + 3;
        const bool selected = entry == view.list.selection;
        // An entry counts from 1 and is a place in the sorted order; order turns it into the index
        // of the record.
        const TableRow& row = rows[static_cast<size_t>(view.order[static_cast<size_t>(entry - 1)])];
        Screen::SetColors(15, 3);
        PagePutChar(2, y, selected ? kMarker : ' ');
        x = kFirstColumn;
        for (size_t c = 0; c < columns.size(); ++c) {
            DrawCell(x, y, columns[c], row[c], selected);
            x += columns[c].width + 1;
        }
    }
    Screen::SetColors(7, 3);
    PageWrite(3, screenRows - 1, KeyHelp(columns));
}

}  // namespace

// Tries the grouped form, then the plain one, then stars, so a number is never shown with digits
// missing. 1234567 still fits 7 cells as plain digits, but 6 cells show ******.
std::string NumberInCells(int32_t value, int width) {
    std::string grouped = GroupedNumber(value);
    if (static_cast<int>(grouped.size()) <= width) return grouped;
    std::string plain = NumberText(value);
    return static_cast<int>(plain.size()) <= width ? plain : RepeatChar(width, '*');
}

std::optional<int> ChooseFromTable(std::string_view title, const std::vector<TableColumn>& columns,
                                   const std::vector<TableRow>& rows, int startRow) {
    const KeptPage kept;
    const HiddenPointer hidden;
    // Four rows go to the frame's top and bottom, the headings and the help line: 25 screen rows
    // leave 21 for entries.
    TableView view(static_cast<int>(rows.size()), Screen::Rows() - 4);
    // The view starts unsorted, so row startRow is entry startRow + 1. Select clamps it: -1
    // selects the first entry.
    view.list.Select(startRow + 1);
    for (;;) {
        Draw(title, columns, rows, view);
        PageShow();
        switch (ActOnTableKey(view, columns, rows, ReadPcKey())) {
            case TableCommand::Choose:
                // This is the index into rows as the caller passed them, whatever the sort order
                // on the screen.
                return SelectedRow(view);
            case TableCommand::Back:
                return std::nullopt;
            case TableCommand::None:
                break;
        }
    }
}
