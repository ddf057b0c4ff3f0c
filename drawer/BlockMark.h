#pragma once
// The marked rectangle of the canvas. While it is being marked one corner
// stays where the mark began and the other follows the cursor.
#include <optional>

#include "drawer/CanvasBlock.h"

struct BlockMark {
    enum class Mode { None, Marking, Fixed };
    Mode mode = Mode::None;
    int anchorColumn = 1, anchorLine = 1;
    CanvasRect fixed;
    bool byShift = false;  // begun by Shift with a movement key

    void Begin(int column, int line, bool shift) {
        mode = Mode::Marking;
        anchorColumn = column;
        anchorLine = line;
        byShift = shift;
    }
    void Fix(int column, int line) {
        fixed = CanvasRect::Spanning(anchorColumn, anchorLine, column, line);
        mode = Mode::Fixed;
    }
    // The rectangle with the cursor at column, line; none when nothing is marked.
    std::optional<CanvasRect> Rect(int column, int line) const {
        if (mode == Mode::Marking) return CanvasRect::Spanning(anchorColumn, anchorLine, column, line);
        if (mode == Mode::Fixed) return fixed;
        return std::nullopt;
    }
};
