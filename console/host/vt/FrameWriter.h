#pragma once
// Turns a Display into the bytes a terminal needs to show it: only the cells
// that changed since the last frame, minimal cursor moves, SGR only where the
// colours change, each CP437 byte as its UTF-8 glyph. Pure: no I/O.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/core/Display.h"
#include "console/host/vt/TerminalTraits.h"

struct CellPosition {
    int column = 1;  // 1-based
    int row = 1;
    bool operator==(const CellPosition&) const = default;
};

class FrameWriter {
public:
    // linuxCursor: the Linux console's own cursor-shape sequence instead of xterm's.
    explicit FrameWriter(ColourDepth depth, bool linuxCursor = false);

    // The bytes from what the terminal shows now to display; the mouse
    // pointer, when given, is drawn over its cell with the colours inverted.
    std::string Frame(const Display& display, std::optional<CellPosition> pointer = std::nullopt);
    // The terminal's contents are unknown (resize, resume): the next frame
    // clears the screen and draws every cell.
    void Invalidate() { valid_ = false; }

private:
    struct Pen {
        uint32_t foreground = 0;
        uint32_t background = 0;
        bool blink = false;
        bool operator==(const Pen&) const = default;
    };
    struct ShownCell {
        char32_t glyph = 0;
        Pen pen;
        bool operator==(const ShownCell&) const = default;
    };

    // True when display would show exactly what the last frame showed.
    bool Unchanged(const Display& display, const std::optional<CellPosition>& pointer) const;
    void StartOver(std::string& out, int rows);
    ShownCell Resolve(const Display& display, int column, int row, bool underPointer) const;
    void MoveTo(std::string& out, int column, int row);
    void SetPen(std::string& out, const Pen& pen);
    void PlaceCursor(std::string& out, const Display& display);

    ColourDepth depth_;
    bool linuxCursor_;
    bool valid_ = false;
    int rows_ = 0;
    std::vector<ShownCell> shown_;  // what the terminal shows, row by row
    uint32_t colours_[16] = {};     // text colour -> terminal colour, this frame
    std::optional<Pen> pen_;        // the terminal's SGR state, when known
    int termColumn_ = 0;            // the terminal's cursor; 0 when unknown
    int termRow_ = 0;
    std::optional<bool> cursorVisible_;
    std::optional<int> cursorShape_;
    Display last_;  // the input of the last frame: an idle loop costs one compare
    std::optional<CellPosition> lastPointer_;
};
