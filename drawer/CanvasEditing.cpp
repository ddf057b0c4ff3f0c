/*
 * Shifts cells within a line, or copies whole lines over their neighbours, in place. Columns and
 * lines count from 1 and are not checked here.
 */
#include "drawer/CanvasEditing.h"

#include <algorithm>

void PutCell(MenuCanvas& canvas, int line, int column, uint8_t ch, uint8_t colour, bool insert) {
    auto cells = canvas.Line(line);
    if (insert) std::shift_right(cells.begin() + (column - 1), cells.end(), 1);
    cells[static_cast<size_t>(column - 1)] = CanvasCell{ch, colour};
}

void DeleteCell(MenuCanvas& canvas, int line, int column) {
    auto cells = canvas.Line(line);
    std::shift_left(cells.begin() + (column - 1), cells.end(), 1);
    cells.back() = CanvasCell{};
}

void InsertLine(MenuCanvas& canvas, int line) {
    // Runs from the bottom up, so that each line is copied before it is overwritten.
    for (int y = kCanvasLines; y > line; --y) std::ranges::copy(canvas.Line(y - 1), canvas.Line(y).begin());
    std::ranges::fill(canvas.Line(line), CanvasCell{});
}

void RemoveLine(MenuCanvas& canvas, int line) {
    for (int y = line; y < kCanvasLines; ++y) std::ranges::copy(canvas.Line(y + 1), canvas.Line(y).begin());
    std::ranges::fill(canvas.Line(kCanvasLines), CanvasCell{});
}
