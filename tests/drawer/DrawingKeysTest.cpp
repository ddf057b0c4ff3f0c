// The editor's key table on its own: keys in, cursor, view, colour and
// canvas out.
#include "drawer/DrawingKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/KeyCodes.h"

namespace {

PcKey Ext(uint8_t scan) { return {scan, true}; }
PcKey Ch(uint8_t ch) { return {ch, false}; }

// The count must not be negative: the cast to size_t would turn it into a huge size.
std::vector<PcKey> Repeat(PcKey key, int times) { return std::vector<PcKey>(static_cast<size_t>(times), key); }

constexpr PcKey kDown = {kScanDown, true}, kUp = {kScanUp, true};
constexpr PcKey kPgDn = {kScanPgDn, true}, kPgUp = {kScanPgUp, true};
constexpr PcKey kEnter = {kKeyEnter, false}, kEnd = {kScanEnd, true}, kIns = {kScanIns, true};

EditorState Start(int rows) {
    EditorState state;
    state.ScreenRows = rows;
    return state;
}

// State and canvas carry over from one call to the next, so a test can go on from where the last
// keys left the cursor. The command returned for each key is dropped here.
void Press(EditorState& state, MenuCanvas& canvas, const std::vector<PcKey>& keys) {
    for (const PcKey& key : keys) ActOnKey(state, canvas, key);
}

// Column and row are screen positions counted from 1, and viewTop is the canvas line shown on row
// 1. The cursor's canvas line is therefore viewTop + row - 1.
struct MoveCase {
    const char* name;
    int rows;
    std::vector<PcKey> keys;
    int column, row, viewTop;
};

TEST(DrawingKeys, MoveTheCursorAndTheViewWithinTheCanvas) {
    std::vector<PcKey> fourPages = Repeat(kPgDn, 4);
    std::vector<PcKey> fourPagesThenEnter = fourPages;
    fourPagesThenEnter.push_back(kEnter);
    // 23 presses take the cursor from row 1 to row 24 without scrolling. End then moves it off
    // column 1, so that Enter's return to that column shows.
    std::vector<PcKey> lastRowThenEnter = Repeat(kDown, 23);
    lastRowThenEnter.insert(lastRowThenEnter.end(), {kEnd, kEnter});
    const MoveCase cases[] = {
        {"Down 30 times", 25, Repeat(kDown, 30), 1, 24, 8},
        {"Down past the canvas", 25, Repeat(kDown, 120), 1, 24, 77},
        {"Down 60 times on 50 rows", 50, Repeat(kDown, 60), 1, 49, 13},
        {"PgDn four times", 25, fourPages, 1, 24, 77},
        {"Enter on line 100 does nothing", 25, fourPagesThenEnter, 1, 24, 77},
        {"PgDn twice on 50 rows", 50, Repeat(kPgDn, 2), 1, 49, 52},
        {"PgUp from the top", 25, {kDown, kDown, kPgUp}, 1, 1, 1},
        {"PgUp after PgDn keeps the row", 25, {kDown, kPgDn, kPgUp}, 1, 2, 1},
        {"Up on row 1 at the top", 25, {kUp}, 1, 1, 1},
        {"Up on row 1 moves the view", 25, {kPgDn, kUp}, 1, 1, 24},
        {"Enter goes to column 1 of the next line", 25, {kEnd, kEnter}, 1, 2, 1},
        {"Enter on the last row moves the view", 25, lastRowThenEnter, 1, 24, 2},
        {"Right stops at 80", 25, Repeat(Ext(kScanRight), 90), 80, 1, 1},
        {"Left stops at 1", 25, {Ext(kScanLeft)}, 1, 1, 1},
        {"End then Home", 25, {kEnd, Ext(kScanHome)}, 1, 1, 1},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState state = Start(c.rows);
        MenuCanvas canvas;
        Press(state, canvas, c.keys);
        EXPECT_EQ(state.EditColumn, c.column);
        EXPECT_EQ(state.EditRow, c.row);
        EXPECT_EQ(state.ViewTop, c.viewTop);
    }
    EditorState state = Start(25);
    MenuCanvas canvas;
    Press(state, canvas, fourPages);
    EXPECT_EQ(state.EditLine(), 100);
}

std::string LineText(const MenuCanvas& canvas, int line) {
    std::string text;
    for (const CanvasCell& cell : canvas.Line(line)) text += static_cast<char>(cell.Character);
    return text;
}

// Every cell of the line a letter in a colour of its own.
void FillLine(MenuCanvas& canvas, int line) {
    // The letters repeat every 26 columns, so columns 1 and 27 both hold 'B'. The colour, equal to
    // the column number, is what tells such cells apart after a shift.
    for (int x = 1; x <= kCanvasColumns; ++x)
        canvas.At(x, line) = {static_cast<uint8_t>('A' + x % 26), static_cast<uint8_t>(x)};
}

TEST(DrawingKeys, TypingOverwritesOrInsertsAndStopsAtColumn80) {
    EditorState state = Start(25);
    MenuCanvas canvas;
    // The cursor stays in column 80 after 'A', so 'B' lands on the same cell instead of wrapping
    // to the next line.
    Press(state, canvas, {kEnd, Ch('A'), Ch('B')});
    EXPECT_EQ(canvas.At(80, 1).Character, 'B');
    EXPECT_EQ(canvas.At(79, 1), CanvasCell{});
    EXPECT_EQ(state.EditColumn, 80);

    state = Start(25);
    FillLine(canvas, 1);
    const MenuCanvas before = canvas;
    state.DrawingColour = 0x9E;
    Press(state, canvas, {kIns, Ch('x')});
    EXPECT_EQ(canvas.At(1, 1), (CanvasCell{'x', 0x9E}));
    // Each old cell is now one column further right, and the one that stood in column 80 has
    // dropped off the line.
    for (int x = 2; x <= 80; ++x) EXPECT_EQ(canvas.At(x, 1), before.At(x - 1, 1)) << x;
    EXPECT_EQ(state.EditColumn, 2);

    // Tab, a back-quote and Ctrl characters are stored as typed; Esc and Ctrl-Z are not.
    canvas.Clear();
    // A new state also ends the insert mode that Ins switched on above.
    state = Start(25);
    Press(state, canvas, {Ch(9), Ch('`'), Ch(1), Ch(27), Ch(26)});
    EXPECT_EQ(LineText(canvas, 1).substr(0, 4), std::string("\t`\x01 "));
    // Three stored characters take the cursor from column 1 to 4; a stored Esc or Ctrl-Z would
    // have moved it further.
    EXPECT_EQ(state.EditColumn, 4);
}

TEST(DrawingKeys, DeleteAndBackspaceCloseTheGapWithABlankAtColumn80) {
    EditorState state = Start(25);
    MenuCanvas canvas;
    FillLine(canvas, 1);
    const MenuCanvas full = canvas;

    Press(state, canvas, {Ch(kKeyBackspace)});
    EXPECT_EQ(canvas, full) << "Backspace in column 1";

    Press(state, canvas, {kEnd, Ext(kScanDel)});
    for (int x = 1; x <= 79; ++x) EXPECT_EQ(canvas.At(x, 1), full.At(x, 1));
    EXPECT_EQ(canvas.At(80, 1), CanvasCell{}) << "Delete in column 80 only blanks it";

    canvas = full;
    state = Start(25);
    // Two steps right put the cursor in column 3, so Backspace removes the cell in column 2 and
    // everything from column 3 on moves one to the left.
    Press(state, canvas, {Ext(kScanRight), Ext(kScanRight), Ch(kKeyBackspace)});
    EXPECT_EQ(state.EditColumn, 2);
    EXPECT_EQ(canvas.At(1, 1), full.At(1, 1));
    for (int x = 2; x <= 79; ++x) EXPECT_EQ(canvas.At(x, 1), full.At(x + 1, 1)) << x;
    EXPECT_EQ(canvas.At(80, 1), CanvasCell{});
}

TEST(DrawingKeys, InsertAndRemoveLinesShiftTheCanvas) {
    MenuCanvas canvas;
    // The first cell of each line holds the line's own number, which shows where every line went
    // after a shift. 100 lines fit in the byte.
    for (int line = 1; line <= kCanvasLines; ++line) canvas.At(1, line) = {static_cast<uint8_t>(line), 0x1F};
    const MenuCanvas numbered = canvas;

    EditorState state = Start(25);
    Press(state, canvas, {kDown, Ext(kScanAltI)});  // Alt-I on line 2
    EXPECT_EQ(canvas.At(1, 1), numbered.At(1, 1));
    EXPECT_EQ(canvas.At(1, 2), CanvasCell{});
    for (int line = 3; line <= 100; ++line) EXPECT_EQ(canvas.At(1, line), numbered.At(1, line - 1));

    canvas = numbered;
    Press(state, canvas, {Ext(kScanAltR)});  // Alt-R on line 2
    for (int line = 2; line <= 99; ++line) EXPECT_EQ(canvas.At(1, line), numbered.At(1, line + 1));
    EXPECT_EQ(canvas.At(1, 100), CanvasCell{});

    for (uint8_t scan : {uint8_t{kScanAltI}, uint8_t{kScanAltR}}) {
        SCOPED_TRACE(scan);
        canvas = numbered;
        state = Start(25);
        Press(state, canvas, Repeat(kPgDn, 4));
        Press(state, canvas, {Ext(scan)});
        for (int line = 1; line <= 99; ++line) EXPECT_EQ(canvas.At(1, line), numbered.At(1, line));
        EXPECT_EQ(canvas.At(1, 100), CanvasCell{}) << "line 100 only is blanked";
    }

    state = Start(25);
    canvas = numbered;
    Press(state, canvas, {Ext(kScanAltC)});  // Alt-C
    EXPECT_EQ(canvas, MenuCanvas{});
}

struct ColourCase {
    const char* name;
    uint8_t colour;
    PcKey key;
    uint8_t expected;
};

// The low hex digit is the text colour and the high one the background. Each Ctrl-arrow steps one
// digit and wraps within it, leaving the other alone: 0x4F goes up to 0x40, not 0x50. Alt-A takes
// the low digit of the cell's 0xC3, Alt-B the high digit and Alt-U both.
TEST(DrawingKeys, ColourKeysWrapAndAdoptTheCellUnderTheCursor) {
    // The cell under the cursor holds colour 0xC3.
    const ColourCase cases[] = {
        {"Ctrl-Up from white", 0x4F, Ext(kScanCtrlUp), 0x40},
        {"Ctrl-Up", 0x41, Ext(kScanCtrlUp), 0x42},
        {"Ctrl-Down from black", 0x40, Ext(kScanCtrlDown), 0x4F},
        {"Ctrl-Right from 15", 0xF7, Ext(kScanCtrlRight), 0x07},
        {"Ctrl-Right", 0x17, Ext(kScanCtrlRight), 0x27},
        {"Ctrl-Left from 0", 0x07, Ext(kScanCtrlLeft), 0xF7},
        {"Alt-A", 0x1E, Ext(kScanAltA), 0x13},
        {"Alt-B", 0x1E, Ext(kScanAltB), 0xCE},
        {"Alt-U", 0x1E, Ext(kScanAltU), 0xC3},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState state = Start(25);
        MenuCanvas canvas;
        canvas.At(1, 1).Attribute = 0xC3;
        state.DrawingColour = c.colour;
        ActOnKey(state, canvas, c.key);
        EXPECT_EQ(state.DrawingColour, c.expected);
    }

    // After PgDn the cell under the cursor is the one shown there.
    EditorState state = Start(25);
    MenuCanvas canvas;
    canvas.At(1, 1).Attribute = 0x21;
    canvas.At(1, 49).Attribute = 0x5A;
    Press(state, canvas, {kPgDn, kPgDn, Ext(kScanAltU)});
    EXPECT_EQ(state.EditLine(), 49);
    EXPECT_EQ(state.DrawingColour, 0x5A);
}

// Alt and Shift with F1 to F10 choose sets 1 to 10, and Ctrl with F1 to F5 sets 11 to 15. The
// plain function keys then draw from the chosen set.
TEST(DrawingKeys, FunctionKeysChooseASetAndDrawItsCharacters) {
    struct SetCase {
        PcKey choose;
        int set;
        uint8_t f1, f10;
    };
    const SetCase cases[] = {
        {Ext(kScanAltF1), 1, 0xDA, 0xC2},     {Ext(kScanAltF10), 10, 0xE3, 0xFC},
        {Ext(kScanCtrlF1), 11, 0xE0, 0xEE},   {Ext(kScanCtrlF5), 15, 0x93, 0x9A},
        {Ext(kScanShiftF1), 1, 0xDA, 0xC2},   {Ext(kScanShiftF1 + 6), 7, 0x01, 0x0F},
        {Ext(kScanShiftF10), 10, 0xE3, 0xFC},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.set);
        EditorState state = Start(25);
        // None of the cases chooses set 5, so a key that failed to change the set would show.
        state.CharacterSet = 5;
        MenuCanvas canvas;
        state.DrawingColour = 0x1E;
        Press(state, canvas, {c.choose, Ext(kScanF1), Ext(kScanF10)});
        EXPECT_EQ(state.CharacterSet, c.set);
        EXPECT_EQ(canvas.At(1, 1), (CanvasCell{c.f1, 0x1E}));
        EXPECT_EQ(canvas.At(2, 1), (CanvasCell{c.f10, 0x1E}));
        EXPECT_EQ(state.EditColumn, 3);
    }
    EditorState state = Start(25);
    MenuCanvas canvas;
    // Counting on from Ctrl-F5 would give set 16, past the last one, so the set must stay at the
    // default 1.
    ActOnKey(state, canvas, Ext(kScanCtrlF5 + 1));  // Ctrl-F6 has no set
    EXPECT_EQ(state.CharacterSet, 1);
}

TEST(DrawingKeys, ScreenKeysComeBackAsCommandsAndOthersDoNothing) {
    const struct {
        uint8_t scan;
        EditorCommand command;
    } commands[] = {
        {kScanAltH, EditorCommand::Help}, {kScanAltL, EditorCommand::Load}, {kScanAltS, EditorCommand::Save},
        {kScanAltX, EditorCommand::Exit}, {0x85, EditorCommand::None},      {0x01, EditorCommand::None},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.scan);
        EditorState state = Start(25);
        MenuCanvas canvas;
        // Called directly because Press drops the returned command. The key table leaves these
        // actions to its caller, so neither the canvas nor the cursor's column may change here.
        EXPECT_EQ(ActOnKey(state, canvas, Ext(c.scan)), c.command);
        EXPECT_EQ(canvas, MenuCanvas{});
        EXPECT_EQ(state.EditColumn, 1);
    }
}

}  // namespace
