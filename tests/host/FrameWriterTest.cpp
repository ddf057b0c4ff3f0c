/*
 * Feeds the bytes FrameWriter makes to a terminal emulator and compares what it shows, cell by
 * cell, with the Display that was drawn. A frame holds only the difference from what the writer
 * believes is on the terminal, so writer and screen have to go through the same frames in the same
 * order. The fixture's tests run for each set of terminal traits. The cost tests compare exact
 * bytes for small changes, and others cover blank starts, oversized terminals and near colours in
 * a 256-colour palette.
 */
#include "console/host/vt/FrameWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "tests/support/ShownDisplay.h"
#include "tests/support/VtermScreen.h"

namespace {

// The sixteen text colours of the standard palette, 6 bits a channel.
constexpr std::array<std::array<uint8_t, 3>, 16> kTextColours = {{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

// The palette is kept by DAC entry, not by text colour, so the number goes through
// TextColourDacIndex first. Each entry is three bytes: entry n has red at n * 3 and blue at n * 3
// + 2.
void SetTextColour(Display& d, int colour, std::array<uint8_t, 3> rgb) {
    for (int i = 0; i < 3; ++i) d.palette[TextColourDacIndex[colour] * 3 + i] = rgb[i];
}

Display StandardDisplay(int rows = 25) {
    Display d;
    d.rows = rows;
    // Fills the whole cell buffer whatever rows says, so a 50-row display starts out blank too.
    for (int i = 0; i < Display::kCellBufferBytes; i += 2) {
        d.cells[i] = ' ';
        d.cells[i + 1] = 7;
    }
    for (int c = 0; c < 16; ++c) SetTextColour(d, c, kTextColours[c]);
    return d;
}

// Every shown cell against the display; the first difference is reported.
testing::AssertionResult ShowsDisplay(const VtermScreen& screen, const Display& d, ColourDepth depth,
                                      int pointerColumn = 0, int pointerRow = 0) {
    // Cells count from 1, so a pointer at 0, 0 matches none and means that no pointer is shown.
    std::string difference = DisplayDifference(screen, d, depth, pointerColumn, pointerRow);
    if (difference.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << difference;
}

// Control bytes go into the cells as glyph codes without any effect, and the row stays the same
// throughout: nothing wraps.
void Put(Display& d, int column, int row, std::string_view text, uint8_t attr) {
    for (char ch : text) {
        d.Char(column, row) = static_cast<uint8_t>(ch);
        d.Attr(column, row) = attr;
        ++column;
    }
}

// A colour depth and what else the terminal offers.
struct WriterCase {
    // Also becomes part of the generated test's name, where GoogleTest takes only letters, digits
    // and underscores.
    const char* name;
    TerminalTraits traits;
};

// Found by GoogleTest through the argument's type; without it a failure would show the case as a
// dump of raw bytes.
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest builds a new fixture for each test, so writer and terminal start out together and no
// state passes between tests.
class FrameWriterTest : public testing::TestWithParam<WriterCase> {
protected:
    static ColourDepth Depth() { return GetParam().traits.depth; }

    // Feeds the next frame to the terminal and returns its bytes.
    std::string Show(const Display& d, std::optional<CellPosition> pointer = std::nullopt) {
        // Each frame must reach the terminal, since the writer takes it as shown and will not send
        // those cells again.
        std::string bytes = writer_.Frame(d, pointer);
        screen_.Feed(bytes);
        return bytes;
    }

    FrameWriter writer_{GetParam().traits};
    // Rows come first, then columns; 50 rows leave room for the tallest mode tested here.
    VtermScreen screen_{50, 80};
};

TEST_P(FrameWriterTest, EveryByteAndAttributeShowsAsTheDisplayHolds) {
    Display d = StandardDisplay();
    // Byte 0 lands at column 1 of row 2 and byte 255 at column 64 of row 5. As the attribute runs
    // the other way, each of the 256 values of both turns up exactly once.
    for (int i = 0; i < 256; ++i) {
        int column = i % 64 + 1, row = i / 64 + 2;
        d.Char(column, row) = static_cast<uint8_t>(i);
        d.Attr(column, row) = static_cast<uint8_t>(255 - i);  // every attribute, blinking ones too
    }
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));

    // Attribute bit 7 now means a bright background instead of blinking, so cells must be sent
    // again although none of their bytes changed.
    d.brightBackgrounds = true;
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
}

TEST_P(FrameWriterTest, ControlBytesInCellsCannotStartASequence) {
    Display d = StandardDisplay();
    // A name holding ESC [ 2 J would clear the terminal if it went out raw.
    const std::string hostile =
        "\x1b[2J\x1b]0;x\x07\r\n\b\x9b"
        "1m\x7f\x0e";
    Put(d, 1, 1, "Keep this", 0x1E);
    // The string also holds a title sequence ended by BEL, the one-byte form of ESC [ at 0x9B, DEL
    // and a shift byte. Its literal is split after \x9b because the hex escape would otherwise
    // take in the digit 1.
    Put(d, 5, 3, hostile, 0x4F);
    std::string bytes = Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
    // ESC, CR and LF are the writer's own means of moving the cursor, so finding them would prove
    // nothing. BEL has no such use, and this frame is expected to need no step back.
    EXPECT_EQ(bytes.find('\a'), std::string::npos);
    EXPECT_EQ(bytes.find('\b'), std::string::npos);
}

TEST_P(FrameWriterTest, LaterFramesSendOnlyWhatChanged) {
    Display d = StandardDisplay();
    Put(d, 1, 1, "Player editor", 0x1F);
    Put(d, 70, 25, "bottom right", 0x4E);
    Show(d);
    EXPECT_EQ(Show(d), "") << "an unchanged display sends nothing";

    Put(d, 10, 12, "X", 0x2A);
    std::string one = Show(d);
    EXPECT_LT(one.size(), 64u) << one;  // a repaint would be thousands
    // After a glyph in column 80 a terminal holds its cursor there with the wrap pending, so the
    // way on to row 25 is a case of its own.
    Put(d, 79, 24, "ab", 0x07);         // the last columns, then the next row
    Put(d, 1, 25, "c", 0x07);
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
}

TEST_P(FrameWriterTest, PaletteChangesRepaintTheCellsOfThatColour) {
    Display d = StandardDisplay();
    Put(d, 1, 1, "blue on grey", 0x71);
    Put(d, 1, 2, "grey on black", 0x07);
    Show(d);

    SetTextColour(d, 5, kTextColours[14]);  // nothing shows colour 5
    EXPECT_EQ(Show(d), "");
    // Colour 1 is the text of the 0x71 cells in row 1, which must go out again though neither
    // character nor attribute changed.
    SetTextColour(d, 1, kTextColours[2]);
    std::string bytes = Show(d);
    // Sixteen colours cannot show a palette, so nothing needs sending there.
    EXPECT_EQ(bytes.empty(), Depth() == ColourDepth::Ansi16);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
    // Colour 7 is the background of row 1 and the text of row 2, so one change has to reach both
    // uses.
    SetTextColour(d, 7, kTextColours[12]);
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
}

TEST_P(FrameWriterTest, CursorFollowsPositionAndShape) {
    Display d = StandardDisplay();
    struct Case {
        int x, y;
        // The cursor's first and last scan lines, as a VGA takes them: 6 to 7 is a thin line at
        // the bottom and 1 to 7 nearly fills the cell. Bit 5 of the top, value 32, turns the
        // cursor off.
        uint8_t top, bottom;
        bool visible;
        int shape;  // libvterm: 1 block, 2 underline
    };
    // The visible case after the hidden one shows that the cursor is switched on again, not just
    // moved.
    for (Case c : {Case{10, 5, 6, 7, true, 2}, Case{80, 25, 1, 7, true, 1}, Case{3, 3, 7, 7, true, 2},
                   Case{3, 4, 32, 0, false, 0}, Case{1, 1, 6, 7, true, 2}}) {
        d.cursorX = c.x;
        d.cursorY = c.y;
        d.cursorTop = c.top;
        d.cursorBottom = c.bottom;
        Show(d);
        SCOPED_TRACE(testing::Message() << "cursor " << c.x << "," << c.y << " shape " << int(c.top) << ","
                                        << int(c.bottom));
        EXPECT_EQ(screen_.CursorVisible(), c.visible);
        // A hidden cursor may stand wherever the last write left it, so its place is not checked.
        if (!c.visible) continue;
        EXPECT_EQ(screen_.CursorColumn(), c.x);
        EXPECT_EQ(screen_.CursorRow(), c.y);
        EXPECT_EQ(screen_.CursorShape(), c.shape);
    }
}

TEST_P(FrameWriterTest, PointerCellIsInvertedAndPutBackWhenItMoves) {
    Display d = StandardDisplay();
    Put(d, 1, 1, "Menu line", 0x1F);
    Show(d, CellPosition{3, 1});
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth(), 3, 1));
    // The display has not changed, so the writer must remember where it drew the pointer: column 3
    // goes back to normal as 4 is inverted.
    Show(d, CellPosition{4, 1});
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth(), 4, 1));
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
}

TEST_P(FrameWriterTest, InvalidateRepaintsAScrambledTerminal) {
    Display d = StandardDisplay(50);
    // The row number doubles as the attribute, so a row repainted in its neighbour's colours would
    // show.
    for (int row = 1; row <= 50; ++row) Put(d, 1, row, "row " + std::to_string(row), static_cast<uint8_t>(row));
    Show(d);
    screen_.Feed("\x1b[0m\x1b[Hgarbage\x1b[30;30Hmore\x1b[44m\x1b[K");
    // The scrambling went past the writer, and the display is the same as before; without this
    // call the next frame would send nothing and leave the mess.
    writer_.Invalidate();
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
}

TEST_P(FrameWriterTest, RandomEditsShowCellForCell) {
    // Stretches of blanks and of one glyph, lone cells, highlight moves,
    // cursor and pointer moves, palette steps: every way of writing is used.
    std::mt19937 random(12);
    // Both ends are included. The generator's fixed seed makes a failing frame come up again,
    // though the numbers may differ between standard libraries, as the distribution's method is
    // left to them.
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Display d = StandardDisplay();
    std::optional<CellPosition> pointer;
    for (int frame = 0; frame < 400; ++frame) {
        for (int edit = pick(1, 4); edit > 0; --edit) {
            int row = pick(1, 25), column = pick(1, 80);
            // One edit in four runs to the end of the row: from column 75 that is 81 - 75 = 6
            // cells, 75 to 80. The others stop there at the latest, so no edit leaves its row.
            int length = pick(0, 3) == 0 ? 81 - column : pick(1, 81 - column);
            uint8_t attr = static_cast<uint8_t>(pick(0, 255));
            switch (pick(0, 5)) {
                case 0:
                    Put(d, column, row, std::string(static_cast<size_t>(length), ' '), attr);
                    break;
                case 1:
                    Put(d, column, row, std::string(static_cast<size_t>(length), '\xC4'), attr);
                    break;
                case 2:
                    // Only the attributes change and the text stays, as when a menu highlight
                    // moves.
                    for (int x = column; x < column + length; ++x) d.Attr(x, row) = attr;
                    break;
                case 3:
                    Put(d, column, row, std::string(1, static_cast<char>(pick(0, 255))), attr);
                    break;
                case 4:
                    d.cursorX = column;
                    d.cursorY = row;
                    // 6 gives a visible cursor and 32 hides it, so frames switch between the two.
                    d.cursorTop = static_cast<uint8_t>(pick(0, 1) ? 6 : 32);
                    break;
                default:
                    pointer = pick(0, 1) ? std::optional(CellPosition{column, row}) : std::nullopt;
                    break;
            }
        }
        // About one frame in 31 changes a colour and one in 61 the meaning of attribute bit 7,
        // often enough in 400 frames to mix with the cell edits.
        if (pick(0, 30) == 0) SetTextColour(d, pick(0, 15), kTextColours[pick(0, 15)]);
        if (pick(0, 60) == 0) d.brightBackgrounds = !d.brightBackgrounds;
        Show(d, pointer);
        int pointerColumn = pointer ? pointer->column : 0, pointerRow = pointer ? pointer->row : 0;
        // Stops at the first wrong frame, because later ones build on that screen and would only
        // report the same damage again.
        ASSERT_TRUE(ShowsDisplay(screen_, d, Depth(), pointerColumn, pointerRow)) << "frame " << frame;
        if (!d.CursorHidden()) {
            ASSERT_EQ(screen_.CursorColumn(), d.cursorX) << "frame " << frame;
            ASSERT_EQ(screen_.CursorRow(), d.cursorY) << "frame " << frame;
        }
    }
}

TEST_P(FrameWriterTest, BlankAndRepeatedStretchesAreShortWhereTheTerminalHasEchAndRep) {
    const TerminalTraits& traits = GetParam().traits;
    Display d = StandardDisplay();
    // Hides the cursor, so that no bytes for placing it add to the sizes compared below.
    d.cursorTop = 32;
    Put(d, 2, 5, "Player editor" + std::string(66, ' '), 0x1F);
    Show(d);
    // The highlight moves onto the row: its text, then 66 blanks.
    for (int x = 2; x <= 80; ++x) d.Attr(x, 5) = 0x7F;
    std::string highlight = Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
    if (traits.eraseCharacters) {
        // ECH blanks the 66 cells in the current background with one short sequence and does not
        // move the cursor.
        EXPECT_NE(highlight.find("\x1b[66X"), std::string::npos) << highlight;
    }
    // Without ECH the 66 blanks go out one by one, so the frame cannot be shorter than 66 bytes;
    // with it the 13 letters, the pen and a few moves stay well below.
    EXPECT_EQ(highlight.size() < 66, traits.eraseCharacters) << highlight.size();

    // A rule of 78 ASCII glyphs is repeated; a frame's line of box glyphs is
    // only where the probe showed it (tmux would show one glyph and 77 gaps).
    Put(d, 2, 7, std::string(78, '='), 0x1F);
    std::string rule = Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
    EXPECT_EQ(rule.size() < 78, traits.repeatCharacter) << rule.size();
    Put(d, 2, 8, std::string(78, '\xC4'), 0x1F);
    std::string line = Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
    // The letter b ends a REP sequence. The box glyph's UTF-8 bytes hold none, nor do the colour
    // and cursor sequences, so finding one means a repeat was sent.
    EXPECT_EQ(line.find('b') != std::string::npos, traits.repeatAnyGlyph) << line;
}

// What one change costs, byte for byte, in 16 colours (short pens) on a
// terminal with ECH and REP and on one without. Before it: a screen of grey
// on black with the cursor hidden, then the frame before, so the terminal's
// cursor stands after the last cell that one wrote.
struct CostCase {
    const char* name;
    // Plain function pointers, so the lambdas in the table cannot capture anything.
    void (*before)(Display&);
    void (*change)(Display&);
    std::string withEchAndRep;
    std::string plain;
};

// A box glyph takes three bytes in UTF-8, so std::string's count and character form cannot repeat
// it.
std::string Repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The strings follow from where the first lambda leaves the cursor. An a at column 10 leaves it at
// 11, and sending the blanks of 11 to 13 takes 3 bytes where ESC [ 3 C takes 4. An a at column 40
// leaves it at 41, so 21 back is column 20. The rule of 78 is one glyph, 76 repeats and one more
// glyph. After column 80 the wrap is pending, so the column is set outright before the line feed.
const CostCase kCostCases[] = {
    // Cursor moves: the last cell written was 'a'.
    {"three right: the blanks again", [](Display& d) { Put(d, 10, 5, "a", 7); },
     [](Display& d) { Put(d, 14, 5, "b", 7); }, "   b", "   b"},
    {"far right", [](Display& d) { Put(d, 10, 5, "a", 7); }, [](Display& d) { Put(d, 41, 5, "b", 7); }, "\x1b[30Cb",
     "\x1b[30Cb"},
    {"the same cell", [](Display& d) { Put(d, 10, 5, "a", 7); }, [](Display& d) { Put(d, 10, 5, "b", 7); }, "\bb",
     "\bb"},
    {"far left", [](Display& d) { Put(d, 40, 5, "a", 7); }, [](Display& d) { Put(d, 20, 5, "b", 7); }, "\x1b[21Db",
     "\x1b[21Db"},
    {"near the line start", [](Display& d) { Put(d, 40, 5, "a", 7); }, [](Display& d) { Put(d, 3, 5, "b", 7); },
     "\r  b", "\r  b"},
    {"next line start", [](Display& d) { Put(d, 40, 5, "a", 7); }, [](Display& d) { Put(d, 1, 6, "b", 7); }, "\r\nb",
     "\r\nb"},
    {"one down", [](Display& d) { Put(d, 10, 5, "a", 7); }, [](Display& d) { Put(d, 11, 6, "b", 7); }, "\nb", "\nb"},
    {"one up", [](Display& d) { Put(d, 10, 5, "a", 7); }, [](Display& d) { Put(d, 11, 4, "b", 7); }, "\x1bMb",
     "\x1bMb"},
    {"one down, far left", [](Display& d) { Put(d, 60, 5, "a", 7); }, [](Display& d) { Put(d, 30, 6, "b", 7); },
     "\n\x1b[31Db", "\n\x1b[31Db"},
    {"three down, far left", [](Display& d) { Put(d, 60, 5, "a", 7); }, [](Display& d) { Put(d, 30, 8, "b", 7); },
     "\x1b[8;30Hb", "\x1b[8;30Hb"},
    {"after the last column", [](Display& d) { Put(d, 80, 5, "a", 7); }, [](Display& d) { Put(d, 5, 6, "b", 7); },
     "\x1b[5G\nb", "\x1b[5G\nb"},
    {"anywhere", [](Display& d) { Put(d, 10, 5, "a", 7); }, [](Display& d) { Put(d, 60, 20, "b", 7); }, "\x1b[20;60Hb",
     "\x1b[20;60Hb"},
    // Stretches: a highlight moving onto a row ending in 66 blanks, a rule
    // and a frame's line (REP only for ASCII: tmux repeats no box glyph),
    // blanks over text in another colour.
    {"highlight over blanks", [](Display& d) { Put(d, 2, 5, "Player editor" + std::string(66, ' '), 0x1F); },
     [](Display& d) { Put(d, 2, 5, "Player editor" + std::string(66, ' '), 0x7F); },
     "\x1b[2G\x1b[47mPlayer editor\x1b[66X", "\x1b[2G\x1b[47mPlayer editor" + std::string(66, ' ')},
    {"a rule of ASCII glyphs", [](Display&) {}, [](Display& d) { Put(d, 2, 7, std::string(78, '='), 0x1F); },
     "\x1b[7d \x1b[97;44m=\x1b[76b=", "\x1b[7;2H\x1b[97;44m" + std::string(78, '=')},
    {"a line of box glyphs", [](Display&) {}, [](Display& d) { Put(d, 2, 7, std::string(78, '\xC4'), 0x1F); },
     "\x1b[7d \x1b[97;44m" + Repeated("\u2500", 78), "\x1b[7;2H\x1b[97;44m" + Repeated("\u2500", 78)},
    {"blanks over a name", [](Display& d) { Put(d, 20, 9, "Gruntle the Brave", 0x1E); },
     [](Display& d) { Put(d, 20, 9, std::string(17, ' '), 0x1E); }, "\x1b[17D\x1b[17X",
     "\x1b[17D" + std::string(17, ' ')},
};

TEST(FrameWriterCostTest, EachChangeTakesTheCheapestBytes) {
    for (const CostCase& c : kCostCases) {
        SCOPED_TRACE(c.name);
        for (bool echAndRep : {true, false}) {
            FrameWriter writer(
                {.depth = ColourDepth::Ansi16, .eraseCharacters = echAndRep, .repeatCharacter = echAndRep});
            // The rule cases draw nothing beforehand and count on this: ESC [ 7 d sets only the
            // row, and the single blank after it leads to column 2 because the cursor is known to
            // be in column 1.
            writer.Invalidate(FrameWriter::Contents::Blank);
            VtermScreen screen(25, 80);
            Display d = StandardDisplay();
            d.cursorTop = 32;  // hidden
            screen.Feed(writer.Frame(d));
            c.before(d);
            screen.Feed(writer.Frame(d));
            c.change(d);
            // Only this third frame is measured; the two before it bring writer and terminal to
            // the same known state.
            std::string bytes = writer.Frame(d);
            screen.Feed(bytes);
            EXPECT_EQ(bytes, echAndRep ? c.withEchAndRep : c.plain) << (echAndRep ? "with ECH and REP" : "plain");
            // Equal bytes alone would let a wrong string in the table pass, so the resulting
            // screen is checked too.
            EXPECT_TRUE(ShowsDisplay(screen, d, ColourDepth::Ansi16));
        }
    }
}

TEST(FrameWriterCostTest, TypingIntoAFieldMovesTheCursorTheShortWay) {
    // A number field of shade glyphs at columns 19 to 24, the cursor on its start.
    Display d = StandardDisplay();
    Put(d, 19, 4, std::string(6, '\xB1'), 0x37);
    d.cursorX = 19;
    d.cursorY = 4;
    FrameWriter writer({.depth = ColourDepth::Ansi16});
    writer.Invalidate(FrameWriter::Contents::Blank);
    // The bytes are dropped, but the call is needed: it makes the field and the cursor's place
    // known to the writer, so the steps cost only their own change.
    writer.Frame(d);
    struct Step {
        const char* name;
        int column;  // the cell that changes
        char glyph;
        uint8_t attr;
        int cursorX;  // afterwards
        std::string_view bytes;
    };
    // Typing 1 at column 19 leaves the cursor at 20, just where the field wants it, so no move
    // follows. Rubbing out steps back, changes only the text colour as the background stays 46,
    // draws the shade and steps back once more. In the last step the cursor goes from 19 to 20,
    // the 5 takes it to 21, and two backspaces return it to 19.
    const Step steps[] = {
        {"a digit", 19, '1', 0x3F, 20, "\x1b[97;46m1"},
        {"another", 20, '2', 0x3F, 21, "2"},
        {"rubbed out", 20, '\xB1', 0x37, 20, "\b\x1b[37m\u2592\b"},
        {"rubbed out again", 19, '\xB1', 0x37, 19, "\b\u2592\b"},
        {"the cell after the cursor", 20, '5', 0x37, 19, "\x1b[C5\b\b"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Put(d, step.column, 4, std::string(1, step.glyph), step.attr);
        d.cursorX = step.cursorX;
        EXPECT_EQ(writer.Frame(d), step.bytes);
    }
}

TEST_P(FrameWriterTest, FirstFrameOnABlankScreenSendsNoResetOrClear) {
    Display d = StandardDisplay();
    Put(d, 1, 1, "Main menu", 0x1E);
    writer_.Invalidate(FrameWriter::Contents::Blank);
    std::string first = Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, Depth()));
    EXPECT_EQ(first.find("\x1b[2J"), std::string::npos);
    // A blank terminal counts as being in its default pen as well, so a reset would be wasted
    // bytes.
    EXPECT_EQ(first.find("\x1b[0m"), std::string::npos);
    // Contents unknown: cleared, as what lies beyond the 80 x 25 cells may hold anything.
    writer_.Invalidate();
    EXPECT_NE(Show(d).find("\x1b[2J"), std::string::npos);
}

// A terminal grown past the mode shows colour 0 outside its cells, as a
// VGA's border does, where erasing takes the background; nothing stale.
TEST_P(FrameWriterTest, ATerminalLargerThanTheModeShowsColourZeroOutside) {
    Display d = StandardDisplay();
    Put(d, 1, 1, "Main menu", 0x07);
    for (auto contents : {FrameWriter::Contents::Blank, FrameWriter::Contents::Unknown}) {
        VtermScreen screen(30, 90);
        // Puts text at column 85 of row 29, outside the 80 x 25 cells, where drawing the cells
        // alone would never remove it.
        if (contents == FrameWriter::Contents::Unknown) screen.Feed("\x1b[29;85Hstale");
        FrameWriter writer(GetParam().traits);
        // Columns come first here, while VtermScreen's constructor above takes rows first.
        writer.SetTerminalSize(90, 30);
        writer.Invalidate(contents);
        screen.Feed(writer.Frame(d));
        // The cell has attribute 0x07, so its background is colour 0 as this depth sends it, the
        // value the outside must match.
        const TermColour inside = screen.Cell(1, 1).background;
        // One place right of and below the mode, where the stale text stood, one only below it and
        // one only to its right.
        for (auto [column, row] : {std::pair{85, 29}, {40, 28}, {85, 3}}) {
            SCOPED_TRACE(testing::Message() << column << "," << row);
            TermCell outside = screen.Cell(column, row);
            EXPECT_EQ(outside.glyph, U' ');
            // On the plain terminals erasing does not take the current background, so outside
            // cells keep the terminal's default.
            if (!GetParam().traits.eraseCharacters) {
                EXPECT_TRUE(outside.background.isDefault);
                continue;
            }
            EXPECT_EQ(outside.background.red, inside.red);
            EXPECT_EQ(outside.background.indexed, inside.indexed);
            EXPECT_EQ(outside.background.index, inside.index);
            EXPECT_FALSE(outside.background.isDefault);
        }
        EXPECT_EQ(screen.RowText(1).substr(0, 9), "Main menu");
    }
}

TEST(FrameWriter256Test, FieldHighlightAndLabelStayApart) {
    // The player editor's label background and its highlight: one cube colour
    // is nearest to both.
    Display d = StandardDisplay();
    // The 6-bit values 20 and 26 are about 81 and 105 of 255. The nearest level of xterm's colour
    // cube is 95 for both, so both colours come out as 0, 95, 95.
    SetTextColour(d, 3, {0, 20, 26});
    SetTextColour(d, 11, {0, 26, 26});
    Put(d, 1, 1, "label", 0x30);
    Put(d, 1, 2, "field", 0xB0);
    // 0xB0 is background 3 with bit 7 set. Without this switch it would be a blinking cell on
    // colour 3, and both rows would rightly share one background.
    d.brightBackgrounds = true;
    FrameWriter writer(TerminalTraits{.depth = ColourDepth::Xterm256});
    VtermScreen screen(25, 80);
    screen.Feed(writer.Frame(d));
    EXPECT_NE(screen.Cell(1, 1).background.index, screen.Cell(1, 2).background.index);
    // A palette step that changes the nearest index changes what shows.
    uint8_t before = screen.Cell(1, 1).background.index;
    // Blue 44 is about 178 of 255, next to the cube's level 175, so the label's nearest colour
    // moves away from the one it shared.
    SetTextColour(d, 3, {0, 20, 44});
    screen.Feed(writer.Frame(d));
    EXPECT_NE(screen.Cell(1, 1).background.index, before);
    EXPECT_NE(screen.Cell(1, 1).background.index, screen.Cell(1, 2).background.index);
}

// Each depth as xterm has it (ECH, REP) and as GNU screen has it (neither).
INSTANTIATE_TEST_SUITE_P(
    Terminals, FrameWriterTest,
    testing::Values(
        WriterCase{"TrueColour", {.depth = ColourDepth::TrueColour, .eraseCharacters = true, .repeatCharacter = true}},
        WriterCase{"Xterm256", {.depth = ColourDepth::Xterm256, .eraseCharacters = true, .repeatCharacter = true}},
        WriterCase{"Ansi16", {.depth = ColourDepth::Ansi16, .eraseCharacters = true, .repeatCharacter = true}},
        WriterCase{
            "Ansi16RepeatingBoxes",
            {.depth = ColourDepth::Ansi16, .eraseCharacters = true, .repeatCharacter = true, .repeatAnyGlyph = true}},
        WriterCase{"TrueColourPlain", {.depth = ColourDepth::TrueColour}},
        WriterCase{"Xterm256Plain", {.depth = ColourDepth::Xterm256}},
        WriterCase{"Ansi16Plain", {.depth = ColourDepth::Ansi16}}),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

}  // namespace
