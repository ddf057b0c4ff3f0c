#pragma once
// Turns a Display into the bytes a terminal needs to show it: only the cells
// that changed since the last frame, each CP437 byte as its glyph in the
// terminal's character set, SGR
// only where the colours change, and for every stretch the cheapest of what
// the terminal offers (cursor moves or rewriting the cells in between, ECH
// for blanks, REP for repeated glyphs). Pure: no I/O. The terminal must take
// LF as a line feed alone (raw output, as screen mode sets it).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/core/Display.h"
#include "console/host/vt/GlyphEncoder.h"
#include "console/host/vt/TerminalColour.h"
#include "console/host/vt/TerminalTraits.h"

// The glyph a cell byte shows. Never a control character, so a byte in the
// cells (a player's name holding ESC) cannot start a terminal sequence.
char32_t TerminalGlyph(uint8_t ch);

class FrameWriter {
public:
    // Uses the traits' colour depth, cursor-shape sequence, ECH and REP.
    explicit FrameWriter(const TerminalTraits& traits);

    // The bytes from what the terminal shows now to display; the mouse
    // pointer, when given, is drawn over its cell with the colours inverted.
    std::string Frame(const Display& display, std::optional<CellPosition> pointer = std::nullopt);

    // What the terminal shows before the next frame, which draws every cell.
    enum class Contents {
        Unknown,  // anything (resized, resumed): cleared first
        Blank,    // just cleared in its own colours (the alternate screen entered)
    };
    void Invalidate(Contents contents = Contents::Unknown);
    // The terminal's size; what lies outside the mode's cells is filled
    // when a frame starts over.
    void SetTerminalSize(int columns, int rows);
    // REP from the next frame on, once the terminal has shown it repeats.
    void SetRepeat(bool repeatCharacter, bool repeatAnyGlyph);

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
    // A cursor place; column 0 while the terminal waits to wrap after the
    // last column, row 0 when nothing is known.
    struct Place {
        int column = 0;
        int row = 0;
        bool operator==(const Place&) const = default;
    };
    // One way of moving: an absolute part, a vertical one, then a
    // horizontal one, which may write shown cells again (after the next
    // cell's pen when inNextPen). Each part is a final byte and a count.
    struct Step {
        char final = 0;  // 0: none
        int count = 0;
    };
    struct Move {
        Step absolute;    // CR '\r', CHA 'G', CUP 'H' (to the target)
        Step vertical;    // LF '\n', CUD 'B', CUU 'A', RI 'M', VPA 'd'
        Step horizontal;  // CUF 'C', BS '\b', CUB 'D', or 'w': cells written again
        int rewriteFrom = 0;
        bool inNextPen = false;
        size_t cost = 0;
    };

    // True when display would show exactly what the last frame showed.
    bool Unchanged(const Display& display, const std::optional<CellPosition>& pointer) const;
    void StartOver(std::string& out, int rows);
    ShownCell Resolve(const Display& display, int column, int row, bool underPointer) const;
    // nextChange_ from the resolved rows; the others show what they want.
    void FindChanges();
    // Writes the changed cell at index i, or a stretch from it; returns the
    // index after what it wrote.
    int WriteFrom(std::string& out, int i, const std::optional<Place>& cursor);

    // The cheapest way from one row to another in the same column, and its bytes.
    static std::pair<Step, size_t> VerticalStep(int from, int to);
    Move PlanMove(Place from, Place to, const Pen* nextPen) const;
    void AppendMove(std::string& out, const Move& move, Place to, const Pen* nextPen);
    // Bytes to write shown cells [first, first + count) again, or -1 when they
    // cannot be (unknown, or in a pen that is neither the terminal's nor next).
    int RewriteBytes(int first, int count, const Pen* nextPen, bool& inNextPen) const;
    size_t MoveCost(Place from, std::optional<Place> to, const Pen* nextPen) const;
    void MoveTo(std::string& out, Place to, const Pen* nextPen);
    void SetPen(std::string& out, const Pen& pen);
    std::optional<Place> CursorPlace(const Display& display) const;
    void PlaceCursor(std::string& out, const Display& display);
    void Remember(const Display& display);

    ColourDepth depth_;
    bool linuxCursor_;
    bool eraseCharacters_;
    bool repeatCharacter_;
    bool repeatAnyGlyph_;
    GlyphEncoder encoder_;
    bool valid_ = false;
    Contents contents_ = Contents::Unknown;
    int rows_ = 0;
    int terminalColumns_ = Display::kColumns;
    int terminalRows_ = 0;
    std::vector<ShownCell> shown_;    // what the terminal shows, row by row
    std::vector<ShownCell> want_;     // what this frame shows
    std::vector<bool> resolvedRows_;  // rows of want_ worked out again this frame
    std::vector<int> nextChange_;     // the first changed cell at or after each index
    std::vector<int> changed_;        // the changed cells of one stretch
    TextColourMap colours_;
    std::optional<Pen> pen_;  // the terminal's SGR state, when known
    Place place_;             // the terminal's cursor
    std::optional<bool> cursorVisible_;
    std::optional<int> cursorShape_;
    Display last_;  // the last frame's shown rows, palette and cursor: an idle loop costs one compare
    std::optional<CellPosition> lastPointer_;
};
