#pragma once
// Rectangles of the canvas: copied out, pasted back, filled, recoloured and
// erased; and whole columns inserted or deleted.
#include <cstdint>
#include <vector>

#include "formats/menus/MenuCanvas.h"

// Columns left to right and lines top to bottom, both ends included.
struct CanvasRect {
    int left = 1, top = 1, right = 1, bottom = 1;

    // The rectangle with these two cells as opposite corners.
    static CanvasRect Spanning(int column1, int line1, int column2, int line2);
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Contains(int column, int line) const {
        return column >= left && column <= right && line >= top && line <= bottom;
    }
    bool operator==(const CanvasRect&) const = default;
};

// Cells taken out of the canvas, row by row.
struct CanvasBlock {
    int width = 0, height = 0;
    std::vector<CanvasCell> cells;

    bool Empty() const { return cells.empty(); }
    const CanvasCell& At(int x, int y) const { return cells[static_cast<size_t>(y * width + x)]; }
};

CanvasBlock CopyBlock(const MenuCanvas& canvas, const CanvasRect& rect);
// The block with its top-left cell at column, line; what falls past the
// canvas's edges is dropped. With transparentBlanks, cells that show
// nothing (a space, 0 or 255 on black) leave the canvas as it was.
void PasteBlock(MenuCanvas& canvas, const CanvasBlock& block, int column, int line, bool transparentBlanks);
void FillRect(MenuCanvas& canvas, const CanvasRect& rect, CanvasCell cell);
// New colour, same characters.
void RecolourRect(MenuCanvas& canvas, const CanvasRect& rect, uint8_t attribute);
// The block moves so that its top-left cell is at column, line; the cells it
// leaves become blank. Returns where it now stands, cut to the canvas.
CanvasRect MoveBlock(MenuCanvas& canvas, const CanvasRect& rect, int column, int line);
// In every line the cells from column to 79 move one right (column 80 is
// lost) and column becomes blank.
void InsertColumn(MenuCanvas& canvas, int column);
// In every line the cells behind column move one left; column 80 becomes blank.
void DeleteColumn(MenuCanvas& canvas, int column);
