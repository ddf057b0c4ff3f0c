/*
 * Keeps a model of the terminal (cells, pen, cursor) and turns the difference between it and a
 * Display into escape sequences. Frame resolves the rows whose bytes changed into wanted cells,
 * indexes the differing ones, then walks them in order: move, set the pen, write one cell or a
 * stretch. Moves and writes are priced in bytes before one is chosen, so each length function must
 * agree with what the matching append code sends. The model advances while the string is built, so
 * the caller must send each returned string whole and in order, or call Invalidate.
 */
#include "console/host/vt/FrameWriter.h"

#include <algorithm>

#include "console/core/MouseDriver.h"
#include "text/Cp437.h"

namespace {

// Lies outside Unicode, so TerminalGlyph's results cannot equal it: a shown cell holding it
// differs from whatever is wanted and gets drawn.
constexpr char32_t kUnknownGlyph = 0xFFFFFFFF;
constexpr int kColumns = Display::kColumns;
// A cursor address is never longer than this, so rewriting more cells never wins.
constexpr int kLongestRewrite = 8;

// Cursor shapes as DECSCUSR numbers: 1 blinking block, 3 blinking underline.
int ShapeOf(const Display& display) {
    int height = display.cursorBottom - display.cursorTop + 1;
    return height >= 4 ? 1 : 3;
}

// CSI n final, leaving out an n of 1 (every one of these counts defaults to 1).
std::string Csi(int n, char final) {
    return n == 1 ? std::string("\x1b[") + final : "\x1b[" + std::to_string(n) + final;
}
// The length of what Csi returns, without building it: n of 1 gives 3 (ESC, [, final), 12 gives 5.
// Holds for n from 1 to 999.
size_t CsiLength(int n) { return n == 1 ? 3 : n < 10 ? 4 : n < 100 ? 5 : 6; }

size_t CursorAddressLength(int column, int row) {
    if (column == 1) return row == 1 ? 3 : CsiLength(row);
    return CsiLength(row) + CsiLength(column) - 2;
}

std::string CursorAddress(int column, int row) {
    if (column == 1) return row == 1 ? std::string("\x1b[H") : Csi(row, 'H');
    return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

}  // namespace

// C1 controls (0x80 to 0x9F) become blanks along with C0 and DEL, because a terminal may take
// U+009B as a whole CSI.
char32_t TerminalGlyph(uint8_t ch) {
    if (ch == 0x00 || ch == 0xFF) return U' ';
    char32_t cp = Cp437ToUnicode(ch);
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return U' ';
    return cp;
}

FrameWriter::FrameWriter(const TerminalTraits& traits)
    : depth_(traits.depth),
      linuxCursor_(traits.linuxConsole),
      eraseCharacters_(traits.eraseCharacters),
      repeatCharacter_(traits.repeatCharacter),
      repeatAnyGlyph_(traits.repeatAnyGlyph),
      encoder_(traits),
      colours_(traits.depth) {}

// Only marks the model as void. The next Frame then skips the Unchanged shortcut and goes through
// StartOver, which reads contents to decide whether a clear is needed.
void FrameWriter::Invalidate(Contents contents) {
    valid_ = false;
    contents_ = contents;
}

// Sends nothing and does not invalidate: the size is read in StartOver, so a frame that does not
// start over ignores it.
void FrameWriter::SetTerminalSize(int columns, int rows) {
    terminalColumns_ = columns;
    terminalRows_ = rows;
}

// Needs no Invalidate, as it changes how cells are sent and not what they show.
void FrameWriter::SetRepeat(bool repeatCharacter, bool repeatAnyGlyph) {
    repeatCharacter_ = repeatCharacter;
    repeatAnyGlyph_ = repeatCharacter && repeatAnyGlyph;
}

// Frame must have updated colours_ before this, as the clear below uses them.
void FrameWriter::StartOver(std::string& out, int rows) {
    // A frame draws every cell but not what lies outside them. Where the
    // terminal is larger than the mode, the rest shows colour 0, as a VGA's
    // border does, where erasing takes the background (ECH says so).
    const bool larger = terminalRows_ > rows || terminalColumns_ > kColumns;
    // Forgetting the pen first makes SetPen send a full SGR starting with 0, whatever attributes
    // the terminal was left with.
    pen_.reset();
    if (larger && eraseCharacters_) {
        // The pen goes out before the erase, since the erase fills with the background in force.
        SetPen(out, Pen{colours_[7], colours_[0], false});
        out += "\x1b[2J";
    } else if (contents_ == Contents::Unknown || (valid_ && rows != rows_)) {
        // Without background erase the clear is done in the terminal's own colours. A change in
        // the number of rows clears too, so rows of the taller mode do not stay behind. A Blank
        // screen of the right size skips this.
        out += "\x1b[0m\x1b[2J";
        pen_.reset();
    }
    // Blank holds for one start only; the next one clears unless Invalidate says Blank again.
    contents_ = Contents::Unknown;
    rows_ = rows;
    shown_.assign(static_cast<size_t>(rows) * kColumns, ShownCell{kUnknownGlyph, {}});
    // Row 0 means the cursor is unknown, which forces the first move to be a full address.
    place_ = {};
    cursorVisible_.reset();
    cursorShape_.reset();
    valid_ = true;
}

// Works out a cell as the terminal will show it. Attribute 0x9E has foreground 14; its high half
// is background 9 with bright backgrounds, otherwise background 1 with blink.
FrameWriter::ShownCell FrameWriter::Resolve(const Display& display, int column, int row, bool underPointer) const {
    uint8_t attr = display.Attr(column, row);
    if (underPointer) attr = PointerAttribute(attr);
    ShownCell cell;
    cell.glyph = TerminalGlyph(display.Char(column, row));
    cell.pen.foreground = colours_[attr & 15];
    if (display.brightBackgrounds) {
        cell.pen.background = colours_[attr >> 4];
    } else {
        cell.pen.background = colours_[(attr >> 4) & 7];
        cell.pen.blink = (attr & 0x80) != 0;
    }
    return cell;
}

// Fills the index from the end backwards, so each entry copies its right neighbour or names
// itself. With changes at 5 and 9 only, entries 0 to 5 hold 5, 6 to 9 hold 9, and the rest hold
// total, the end mark. A row not resolved has no changes, so all its entries take the value of the
// following row's start.
void FrameWriter::FindChanges() {
    const int total = static_cast<int>(want_.size());
    nextChange_.resize(static_cast<size_t>(total) + 1);
    nextChange_[total] = total;
    for (int row = rows_; row >= 1; --row) {
        const int start = (row - 1) * kColumns, end = start + kColumns;
        if (!resolvedRows_[row - 1]) {
            std::fill(nextChange_.begin() + start, nextChange_.begin() + end, nextChange_[end]);
            continue;
        }
        for (int i = end - 1; i >= start; --i) nextChange_[i] = want_[i] == shown_[i] ? nextChange_[i + 1] : i;
    }
}

// Needs count of at least 1, as it reads the first cell's pen. The SGR for the next pen is not
// counted: it has to go out before the target cell anyway, so sending it earlier costs nothing
// more.
int FrameWriter::RewriteBytes(int first, int count, const Pen* nextPen, bool& inNextPen) const {
    if (count > kLongestRewrite) return -1;
    const Pen& pen = shown_[first].pen;
    bool current = pen_ && *pen_ == pen;
    inNextPen = !current && nextPen && *nextPen == pen;
    if (!current && !inNextPen) return -1;
    int bytes = 0;
    for (int k = first; k < first + count; ++k) {
        if (shown_[k].glyph == kUnknownGlyph || shown_[k].pen != pen) return -1;
        bytes += static_cast<int>(encoder_.Length(shown_[k].glyph));
    }
    return bytes;
}

// LF never scrolls here: the frame's rows all fit the terminal.
std::pair<FrameWriter::Step, size_t> FrameWriter::VerticalStep(int from, int to) {
    int rows = to - from;
    if (rows == 0) return {{}, 0};
    // VPA is the starting choice, and a tie keeps the earlier one. From row 3 to 5 it costs 4
    // bytes and two LFs cost 2, so LF wins; from 10 to 3 VPA and CUU both cost 4, so VPA stays.
    std::pair<Step, size_t> best{{'d', to}, CsiLength(to)};
    auto keep = [&best](Step step, size_t cost) {
        if (cost < best.second) best = {step, cost};
    };
    if (rows > 0) {
        keep({'\n', rows}, static_cast<size_t>(rows));
        keep({'B', rows}, CsiLength(rows));
    } else {
        if (rows == -1) keep({'M', 1}, 2);
        keep({'A', -rows}, CsiLength(-rows));
    }
    return best;
}

// Starts from a full cursor address and replaces it when a combination is strictly cheaper. From
// column 10 to 13 in row 3 the address takes 7 bytes, CUF 4, and rewriting three one-byte glyphs
// in the current pen 3, so the rewrite wins.
FrameWriter::Move FrameWriter::PlanMove(Place from, Place to, const Pen* nextPen) const {
    Move best;
    if (from == to) return best;
    best.absolute = {'H', 0};
    best.cost = CursorAddressLength(to.column, to.row);
    if (from.row == 0) return best;
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    const auto verticalStep = VerticalStep(from.row, to.row);
    auto consider = [&](Step absolute, size_t absoluteCost, Step horizontal, size_t horizontalCost) {
        Move move{
            absolute, verticalStep.first, horizontal, 0, false, absoluteCost + verticalStep.second + horizontalCost};
        // The rewrite comes after the vertical part, so it reads cells of the target row, starting
        // at column 1 after a CR and otherwise at the column the cursor came from.
        if (horizontal.final == 'w') {
            int column = absolute.final == '\r' ? 1 : from.column;
            move.rewriteFrom = (to.row - 1) * kColumns + column - 1;
            int bytes = RewriteBytes(move.rewriteFrom, horizontal.count, nextPen, move.inNextPen);
            if (bytes < 0) return;
            move.cost += static_cast<size_t>(bytes);
        }
        if (move.cost < best.cost) best = move;
    };
    // Relative moves only from a known column: waiting to wrap, terminals
    // differ in where CUB, BS and CUF start.
    if (from.column != 0) {
        int columns = to.column - from.column;
        if (columns == 0) {
            consider({}, 0, {}, 0);
        } else if (columns > 0) {
            consider({}, 0, {'C', columns}, CsiLength(columns));
            consider({}, 0, {'w', columns}, 0);
        } else {
            consider({}, 0, {'\b', -columns}, static_cast<size_t>(-columns));
            consider({}, 0, {'D', -columns}, CsiLength(-columns));
        }
    }
    // CR and CHA set the column outright, so they also work while the terminal waits to wrap. From
    // the end of row 3 to the start of row 4, CR and LF take 2 bytes against 4 for the address.
    consider({'\r', 1}, 1, to.column == 1 ? Step{} : Step{'w', to.column - 1}, 0);
    if (to.column > 1) consider({'G', to.column}, CsiLength(to.column), {}, 0);
    return best;
}

size_t FrameWriter::MoveCost(Place from, std::optional<Place> to, const Pen* nextPen) const {
    return to ? PlanMove(from, *to, nextPen).cost : 0;
}

// Sends the parts in the order PlanMove assumed: absolute, vertical, horizontal. Another order
// would rewrite cells in the wrong row.
void FrameWriter::AppendMove(std::string& out, const Move& move, Place to, const Pen* nextPen) {
    switch (move.absolute.final) {
        case 0:
            break;
        case '\r':
            out += '\r';
            break;
        case 'H':
            out += CursorAddress(to.column, to.row);
            break;
        default:
            out += Csi(move.absolute.count, move.absolute.final);
            break;
    }
    switch (move.vertical.final) {
        case 0:
            break;
        case '\n':
            out.append(static_cast<size_t>(move.vertical.count), '\n');
            break;
        case 'M':
            out += "\x1bM";
            break;
        default:
            out += Csi(move.vertical.count, move.vertical.final);
            break;
    }
    switch (move.horizontal.final) {
        case 0:
            break;
        case '\b':
            out.append(static_cast<size_t>(move.horizontal.count), '\b');
            break;
        case 'w':
            // nextPen is not null here, because RewriteBytes sets inNextPen only when it was given
            // one.
            if (move.inNextPen) SetPen(out, *nextPen);
            // Cells left of the target are already up to date in shown_, since the frame is
            // written in index order.
            for (int k = move.rewriteFrom; k < move.rewriteFrom + move.horizontal.count; ++k) {
                encoder_.Append(out, shown_[k].glyph);
            }
            break;
        default:
            out += Csi(move.horizontal.count, move.horizontal.final);
            break;
    }
}

void FrameWriter::MoveTo(std::string& out, Place to, const Pen* nextPen) {
    AppendMove(out, PlanMove(place_, to, nextPen), to, nextPen);
    place_ = to;
}

// Sends only the parts that differ from the terminal's pen. The early return matters beyond saving
// bytes: an SGR without parameters would reset everything.
void FrameWriter::SetPen(std::string& out, const Pen& pen) {
    if (pen_ && *pen_ == pen) return;
    // Written straight into out: a frame sets a pen for nearly every stretch.
    out += "\x1b[";
    const size_t first = out.size();
    const auto separate = [&out, first] {
        if (out.size() > first) out += ';';
    };
    if (!pen_) {
        // With an unknown pen the leading 0 clears attributes this class does not track, and both
        // colours follow.
        out += pen.blink ? "0;5" : "0";
    } else if (pen_->blink != pen.blink) {
        out += pen.blink ? "5" : "25";
    }
    if (!pen_ || pen_->foreground != pen.foreground) {
        separate();
        AppendColourParameters(out, depth_, pen.foreground, false);
    }
    if (!pen_ || pen_->background != pen.background) {
        separate();
        AppendColourParameters(out, depth_, pen.background, true);
    }
    out += 'm';
    pen_ = pen;
}

// Expects the cursor at cell i and the pen already set to its pen, as Frame arranges. Leaves
// shown_ and place_ matching what was sent. A stretch stays within one row.
int FrameWriter::WriteFrom(std::string& out, int i, const std::optional<Place>& cursor) {
    const ShownCell cell = want_[i];
    const int column = i % kColumns + 1;
    const int row = i / kColumns + 1;
    const int rowEnd = i - column + 1 + kColumns;
    if (i + 1 == rowEnd || want_[i + 1] != cell) {  // a lone cell: no stretch to weigh
        encoder_.Append(out, cell.glyph);
        shown_[i] = cell;
        place_ = {column < kColumns ? column + 1 : 0, row};
        return i + 1;
    }
    const size_t glyphBytes = encoder_.Length(cell.glyph);

    // The stretch of cells that want this cell's glyph and pen, up to the
    // last one that changed, and the bytes of writing only the changed ones.
    std::vector<int>& changed = changed_;
    // Cells in a gap already show this very glyph and pen, so they may be written over or skipped
    // with CUF. Changes at i, i+1 and i+5 with a one-byte glyph cost 1 + 1 + 3 + 1 = 6 bytes, as
    // CUF 3 would take 4.
    changed.assign(1, i);
    size_t oneByOne = glyphBytes;
    for (int j = i + 1; j < rowEnd && want_[j] == cell; ++j) {
        if (shown_[j] == cell) continue;
        int gap = j - changed.back() - 1;
        if (gap > 0) oneByOne += std::min(gap * glyphBytes, CsiLength(gap));
        oneByOne += glyphBytes;
        changed.push_back(j);
    }
    const int end = changed.back() + 1;
    const int count = end - i;
    // Done before the way is chosen, since all three leave the same cells on the screen.
    std::fill(shown_.begin() + i, shown_.begin() + end, cell);

    enum class Way { OneByOne, Repeat, Erase } way = Way::OneByOne;
    size_t written = oneByOne;
    // libvterm (the terminals of vim and Neovim) takes a REP that stops just
    // before the last column as waiting to wrap: that glyph goes out itself.
    const int repeats = column + count == kColumns ? count - 2 : count - 1;
    // Twenty one-byte glyphs from column 1 cost 1 + 5 = 6 bytes (REP 19). From column 60 they end
    // just before the last of 80 columns, so REP 18 and one more glyph make 7.
    const size_t repeated = glyphBytes * static_cast<size_t>(count - repeats) + CsiLength(repeats);
    // tmux repeats only an ASCII glyph (after a box glyph REP shows nothing):
    // others are repeated only where the probe showed it.
    const bool mayRepeat = repeatCharacter_ && (cell.glyph < 0x80 || repeatAnyGlyph_);
    if (mayRepeat && repeats >= 1 && repeated < written) {
        written = repeated;
        way = Way::Repeat;
    }
    const Place afterWriting{end < rowEnd ? column + count : 0, row};
    // ECH fills with the background and cannot make a blinking cell, so only plain spaces qualify.
    if (eraseCharacters_ && count >= 2 && cell.glyph == U' ' && !cell.pen.blink) {
        // ECH leaves the cursor where it was: count the move that follows.
        std::optional<Place> next = cursor;
        const Pen* nextPen = nullptr;
        if (int n = nextChange_[end]; n < static_cast<int>(want_.size())) {
            next = Place{n % kColumns + 1, n / kColumns + 1};
            nextPen = &want_[n].pen;
        }
        // For a full row of 80 blanks with the next change at the start of the next row, ECH takes
        // 5 bytes and an LF 1. REP takes 6 and then CR and LF, 8 in all, so ECH wins.
        size_t erased = CsiLength(count) + MoveCost({column, row}, next, nextPen);
        if (erased < written + MoveCost(afterWriting, next, nextPen)) way = Way::Erase;
    }

    switch (way) {
        case Way::Erase:
            out += Csi(count, 'X');
            // Returns without touching place_, because the cursor is still at the start of the
            // stretch.
            return end;
        case Way::Repeat:
            encoder_.Append(out, cell.glyph);
            out += Csi(repeats, 'b');
            if (repeats < count - 1) encoder_.Append(out, cell.glyph);
            break;
        case Way::OneByOne:
            for (size_t k = 0; k < changed.size(); ++k) {
                int gap = k == 0 ? 0 : changed[k] - changed[k - 1] - 1;
                // Has to make the same choice as the std::min above, or the price compared with
                // REP and ECH would be wrong.
                if (gap > 0 && static_cast<size_t>(gap) * glyphBytes > CsiLength(gap)) {
                    out += Csi(gap, 'C');
                } else {
                    for (int g = 0; g < gap; ++g) encoder_.Append(out, cell.glyph);
                }
                encoder_.Append(out, cell.glyph);
            }
            break;
    }
    // After the last column the terminal waits to wrap: column unknown.
    place_ = afterWriting;
    return end;
}

// A cursor outside the rows being shown counts as hidden, so it is never addressed off the screen.
std::optional<FrameWriter::Place> FrameWriter::CursorPlace(const Display& display) const {
    bool visible = !display.CursorHidden() && display.cursorX >= 1 && display.cursorX <= kColumns &&
                   display.cursorY >= 1 && display.cursorY <= rows_;
    if (!visible) return std::nullopt;
    return Place{display.cursorX, display.cursorY};
}

void FrameWriter::PlaceCursor(std::string& out, const Display& display) {
    std::optional<Place> place = CursorPlace(display);
    if (!place) {
        // An unset cursorVisible_ differs from both true and false, so the first frame after
        // StartOver sends the state either way.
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
    // No next pen follows, so this move may rewrite cells only in the pen the terminal has now.
    MoveTo(out, *place, nullptr);
    if (cursorVisible_ != true) out += "\x1b[?25h";
    cursorVisible_ = true;
}

// The few scalar compares come before the cells, and valid_ first of all, since last_ says nothing
// about the screen after Invalidate.
bool FrameWriter::Unchanged(const Display& display, const std::optional<CellPosition>& pointer) const {
    const size_t shownBytes = static_cast<size_t>(rows_) * kColumns * 2;
    return valid_ && display.rows == last_.rows && pointer == lastPointer_ &&
           display.brightBackgrounds == last_.brightBackgrounds && display.cursorX == last_.cursorX &&
           display.cursorY == last_.cursorY && display.cursorTop == last_.cursorTop &&
           display.cursorBottom == last_.cursorBottom && display.palette == last_.palette &&
           std::equal(display.cells.begin(), display.cells.begin() + shownBytes, last_.cells.begin());
}

// Only what Unchanged and the row compare read: a key that changes two rows
// copies two rows, not the whole display.
void FrameWriter::Remember(const Display& display) {
    for (int row = 1; row <= rows_; ++row) {
        // A row not resolved was found byte for byte equal to last_, so there is nothing to copy.
        if (!resolvedRows_[row - 1]) continue;
        const auto start = static_cast<size_t>(Display::CellIndex(1, row));
        std::copy_n(&display.cells[start], Display::kRowBytes, &last_.cells[start]);
    }
    last_.palette = display.palette;
    last_.rows = display.rows;
    last_.brightBackgrounds = display.brightBackgrounds;
    last_.cursorX = display.cursorX;
    last_.cursorY = display.cursorY;
    last_.cursorTop = display.cursorTop;
    last_.cursorBottom = display.cursorBottom;
}

std::string FrameWriter::Frame(const Display& display, std::optional<CellPosition> pointer) {
    std::string out;
    if (Unchanged(display, pointer)) return out;
    // Keeps the row loops inside the cell buffer even if display.rows is out of range.
    int rows = std::clamp(display.rows, 1, Display::kCellBufferBytes / (kColumns * 2));
    const bool fresh = !valid_ || rows != rows_;
    // The terminal's colours follow from the palette alone.
    const bool coloursChanged = (!valid_ || display.palette != last_.palette) && colours_.Update(display);
    if (fresh) StartOver(out, rows);
    // Only rows whose bytes changed need resolving again: every other cell
    // shows what the last frame made of it.
    const bool everyRow = coloursChanged || fresh || display.brightBackgrounds != last_.brightBackgrounds;
    want_.resize(shown_.size());
    resolvedRows_.assign(static_cast<size_t>(rows_), everyRow);
    for (int row = 1; row <= rows_; ++row) {
        const uint8_t* bytes = &display.cells[Display::CellIndex(1, row)];
        // The row the pointer left counts too; its bytes may be unchanged, but the inverted cell
        // has to be drawn normally again.
        const bool pointerRow = (pointer && pointer->row == row) || (lastPointer_ && lastPointer_->row == row);
        if (!everyRow && !pointerRow &&
            std::equal(bytes, bytes + Display::kRowBytes, &last_.cells[Display::CellIndex(1, row)])) {
            continue;
        }
        resolvedRows_[row - 1] = true;
        for (int column = 1; column <= kColumns; ++column) {
            bool underPointer = pointer && pointer->column == column && pointer->row == row;
            want_[(row - 1) * kColumns + (column - 1)] = Resolve(display, column, row, underPointer);
        }
    }
    // Must follow the loop above, which compares against last_ and lastPointer_ as the previous
    // frame left them.
    Remember(display);
    lastPointer_ = pointer;
    FindChanges();
    const std::optional<Place> cursor = CursorPlace(display);
    const int total = static_cast<int>(want_.size());
    // The index stays right during the walk, as WriteFrom alters shown_ only before the index it
    // returns.
    for (int i = nextChange_[0]; i < total; i = nextChange_[i]) {
        // Most changed cells follow the last one in its pen: no calls for those.
        if (const Place at{i % kColumns + 1, i / kColumns + 1}; at != place_) MoveTo(out, at, &want_[i].pen);
        // Comes after the move, which may rewrite cells in the old pen.
        if (!pen_ || *pen_ != want_[i].pen) SetPen(out, want_[i].pen);
        i = WriteFrom(out, i, cursor);
    }
    // Last, because writing cells drags the cursor along.
    PlaceCursor(out, display);
    return out;
}
