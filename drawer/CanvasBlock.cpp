/*
 * Edits rectangles of the canvas through one shared cell walk, and whole columns through the
 * single-line edits. A copy takes a rectangle out row by row, and a paste writes it back
 * elsewhere; a move is copy, blank and paste, in that order. Rectangles must already lie on the
 * canvas, with left not above right and top not above bottom. Only pasting cuts off, and only at
 * the right and bottom edges.
 */
#include "drawer/CanvasBlock.h"

#include <algorithm>

#include "drawer/CanvasEditing.h"

namespace {

bool ShowsNothing(const CanvasCell& cell) {
    const bool blankGlyph = cell.Character == ' ' || cell.Character == 0x00 || cell.Character == 0xFF;
    // Bits 4 to 6 are the background. Blinking (bit 7) is ignored, so a space with 0x87 shows
    // nothing while one with 0x17 does.
    return blankGlyph && (cell.Attribute & 0x70) == 0;
}

// Goes row by row, left to right; CopyBlock depends on that order, because CanvasBlock::At finds a
// cell at y * width + x.
template <typename Action>
void ForEachCell(const CanvasRect& rect, Action action) {
    for (int line = rect.top; line <= rect.bottom; ++line)
        for (int column = rect.left; column <= rect.right; ++column) action(column, line);
}

}  // namespace

CanvasRect CanvasRect::Spanning(int column1, int line1, int column2, int line2) {
    return {std::min(column1, column2), std::min(line1, line2), std::max(column1, column2), std::max(line1, line2)};
}

CanvasBlock CopyBlock(const MenuCanvas& canvas, const CanvasRect& rect) {
    CanvasBlock block{rect.Width(), rect.Height(), {}};
    block.cells.reserve(static_cast<size_t>(block.width * block.height));
    ForEachCell(rect, [&](int column, int line) { block.cells.push_back(canvas.At(column, line)); });
    return block;
}

void PasteBlock(MenuCanvas& canvas, const CanvasBlock& block, int column, int line, bool transparentBlanks) {
    // A block 10 wide pasted at column 75 writes x 0 to 5, columns 75 to 80. There is no such
    // check on the other side, so column and line must be at least 1.
    for (int y = 0; y < block.height && line + y <= kCanvasLines; ++y) {
        for (int x = 0; x < block.width && column + x <= kCanvasColumns; ++x) {
            const CanvasCell& cell = block.At(x, y);
            if (!transparentBlanks || !ShowsNothing(cell)) canvas.At(column + x, line + y) = cell;
        }
    }
}

void FillRect(MenuCanvas& canvas, const CanvasRect& rect, CanvasCell cell) {
    ForEachCell(rect, [&](int column, int line) { canvas.At(column, line) = cell; });
}

void RecolourRect(MenuCanvas& canvas, const CanvasRect& rect, uint8_t attribute) {
    ForEachCell(rect, [&](int column, int line) { canvas.At(column, line).Attribute = attribute; });
}

CanvasRect MoveBlock(MenuCanvas& canvas, const CanvasRect& rect, int column, int line) {
    // Copied before the source is blanked, so the target may overlap it.
    const CanvasBlock block = CopyBlock(canvas, rect);
    FillRect(canvas, rect, CanvasCell{});
    PasteBlock(canvas, block, column, line, false);
    return {column, line, std::min(column + rect.Width() - 1, kCanvasColumns),
            std::min(line + rect.Height() - 1, kCanvasLines)};
}

void InsertColumn(MenuCanvas& canvas, int column) {
    for (int line = 1; line <= kCanvasLines; ++line) PutCell(canvas, line, column, ' ', kBlankAttribute, true);
}

void DeleteColumn(MenuCanvas& canvas, int column) {
    for (int line = 1; line <= kCanvasLines; ++line) DeleteCell(canvas, line, column);
}
