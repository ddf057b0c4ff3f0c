#include "console/host/vt/FrameWriter.h"

#include <algorithm>

#include "console/core/Cp437.h"
#include "console/host/vt/TerminalColour.h"
#include "console/host/vt/Utf8.h"

namespace {

constexpr char32_t kUnknownGlyph = 0xFFFFFFFF;

// The glyph a cell byte shows. Never a control character, so a byte in the
// cells (a player's name holding ESC) cannot start a terminal sequence.
char32_t GlyphOf(uint8_t ch) {
    if (ch == 0x00 || ch == 0xFF) return U' ';
    char32_t cp = Cp437ToUnicode(ch);
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return U' ';
    return cp;
}

// Cursor shapes as DECSCUSR numbers: 1 blinking block, 3 blinking underline.
int ShapeOf(const Display& display) {
    int height = display.cursorBottom - display.cursorTop + 1;
    return height >= 4 ? 1 : 3;
}

std::string Csi(int n, char final) { return "\x1b[" + std::to_string(n) + final; }

}  // namespace

FrameWriter::FrameWriter(ColourDepth depth, bool linuxCursor) : depth_(depth), linuxCursor_(linuxCursor) {}

void FrameWriter::StartOver(std::string& out, int rows) {
    out += "\x1b[0m\x1b[2J";
    rows_ = rows;
    shown_.assign(static_cast<size_t>(rows) * Display::kColumns, ShownCell{kUnknownGlyph, {}});
    pen_.reset();
    termColumn_ = termRow_ = 0;
    cursorVisible_.reset();
    cursorShape_.reset();
    valid_ = true;
}

FrameWriter::ShownCell FrameWriter::Resolve(const Display& display, int column, int row,
                                            bool underPointer) const {
    uint8_t attr = display.Attr(column, row);
    // The text-mode pointer of a mouse driver: keep 0x77 of the attribute, then flip it.
    if (underPointer) attr = static_cast<uint8_t>((attr & 0x77) ^ 0x77);
    ShownCell cell;
    cell.glyph = GlyphOf(display.Char(column, row));
    cell.pen.foreground = colours_[attr & 15];
    if (display.brightBackgrounds) {
        cell.pen.background = colours_[attr >> 4];
    } else {
        cell.pen.background = colours_[(attr >> 4) & 7];
        cell.pen.blink = (attr & 0x80) != 0;
    }
    return cell;
}

void FrameWriter::MoveTo(std::string& out, int column, int row) {
    if (termRow_ == row && termColumn_ == column) return;
    if (termRow_ == row && termColumn_ != 0 && column > termColumn_) {
        // Rewriting a short run of unchanged cells in the same colours is
        // cheaper than a cursor-forward sequence.
        int gap = column - termColumn_;
        auto first = shown_.begin() + (row - 1) * Display::kColumns + (termColumn_ - 1);
        bool samePen = gap <= 3 && std::all_of(first, first + gap, [this](const ShownCell& c) {
                           return c.glyph != kUnknownGlyph && pen_ && c.pen == *pen_;
                       });
        if (samePen) {
            std::for_each(first, first + gap, [&out](const ShownCell& c) { AppendUtf8(out, c.glyph); });
        } else {
            out += gap == 1 ? std::string("\x1b[C") : Csi(gap, 'C');
        }
    } else if (termRow_ != 0 && column == 1 && row == termRow_) {
        out += '\r';
    } else if (termRow_ != 0 && column == 1 && row == termRow_ + 1) {
        out += "\r\n";
    } else if (column == 1) {
        out += row == 1 ? std::string("\x1b[H") : Csi(row, 'H');
    } else {
        out += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
    }
    termColumn_ = column;
    termRow_ = row;
}

void FrameWriter::SetPen(std::string& out, const Pen& pen) {
    if (pen_ && *pen_ == pen) return;
    std::string params;
    auto add = [&params](const std::string& p) {
        if (!params.empty()) params += ';';
        params += p;
    };
    if (!pen_) {
        add(pen.blink ? "0;5" : "0");
    } else if (pen_->blink != pen.blink) {
        add(pen.blink ? "5" : "25");
    }
    if (!pen_ || pen_->foreground != pen.foreground) {
        std::string p;
        AppendColourParameters(p, depth_, pen.foreground, false);
        add(p);
    }
    if (!pen_ || pen_->background != pen.background) {
        std::string p;
        AppendColourParameters(p, depth_, pen.background, true);
        add(p);
    }
    out += "\x1b[" + params + 'm';
    pen_ = pen;
}

void FrameWriter::PlaceCursor(std::string& out, const Display& display) {
    bool visible = !display.CursorHidden() && display.cursorX >= 1 && display.cursorX <= Display::kColumns &&
                   display.cursorY >= 1 && display.cursorY <= rows_;
    if (!visible) {
        if (cursorVisible_ != false) out += "\x1b[?25l";
        cursorVisible_ = false;
        return;
    }
    int shape = ShapeOf(display);
    if (cursorShape_ != shape) {
        if (linuxCursor_) {
            out += shape == 1 ? "\x1b[?6c" : "\x1b[?2c";
        } else {
            out += "\x1b[" + std::to_string(shape) + " q";
        }
        cursorShape_ = shape;
    }
    MoveTo(out, display.cursorX, display.cursorY);
    if (cursorVisible_ != true) out += "\x1b[?25h";
    cursorVisible_ = true;
}

bool FrameWriter::Unchanged(const Display& display, const std::optional<CellPosition>& pointer) const {
    const size_t shownBytes = static_cast<size_t>(rows_) * Display::kColumns * 2;
    return valid_ && display.rows == last_.rows && pointer == lastPointer_ &&
           display.brightBackgrounds == last_.brightBackgrounds && display.cursorX == last_.cursorX &&
           display.cursorY == last_.cursorY && display.cursorTop == last_.cursorTop &&
           display.cursorBottom == last_.cursorBottom && display.palette == last_.palette &&
           std::equal(display.cells.begin(), display.cells.begin() + shownBytes, last_.cells.begin());
}

std::string FrameWriter::Frame(const Display& display, std::optional<CellPosition> pointer) {
    std::string out;
    if (Unchanged(display, pointer)) return out;
    last_ = display;
    lastPointer_ = pointer;
    int rows = std::clamp(display.rows, 1, Display::kCellBufferBytes / (Display::kColumns * 2));
    if (!valid_ || rows != rows_) StartOver(out, rows);
    for (int c = 0; c < 16; ++c) colours_[c] = TerminalColour(depth_, display, c);

    for (int row = 1; row <= rows_; ++row) {
        for (int column = 1; column <= Display::kColumns; ++column) {
            bool underPointer = pointer && pointer->column == column && pointer->row == row;
            ShownCell want = Resolve(display, column, row, underPointer);
            ShownCell& have = shown_[(row - 1) * Display::kColumns + (column - 1)];
            if (want == have) continue;
            MoveTo(out, column, row);
            SetPen(out, want.pen);
            AppendUtf8(out, want.glyph);
            have = want;
            // After the last column the terminal waits to wrap: position unknown.
            termColumn_ = column < Display::kColumns ? column + 1 : 0;
        }
    }
    PlaceCursor(out, display);
    return out;
}
