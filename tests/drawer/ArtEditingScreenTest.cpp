// Undo, redo and the block keys as key scripts on the headless host: a
// section is loaded, the script runs, the screen is read; then undo goes
// all the way back to the loaded section and redo forth again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drawer/ArtEditorHost.h"

namespace {

// A back-quote and the character after it set a colour and take no cell, so Hello starts at column
// 1 in colour 4 (red) and World follows in 2 (green). The @# lines frame the section and are not
// part of the picture.
const std::string kTxtFile =
    "@#MAIN\r\n"
    "`4Hello `2World\r\n"
    "`9Line two\r\n"
    "`%Third line here\r\n"
    "@#\r\n";

struct ScriptCase {
    const char* name;
    const char* script;
    // Rows 1 to 5, columns 1 to 20, as they show afterwards.
    std::vector<std::string> rows;
    // One cell's attribute afterwards, when it matters.
    struct {
        // Rows count from 1, so the default row 0 means that no attribute is checked.
        int column = 0, row = 0;
        uint8_t attribute = 0;
    } cell{};
};

const ScriptCase kCases[] = {
    {"typing over", "'A 'B", {"ABllo World", "Line two", "Third line here", "", ""}},
    {"typing in insert mode", "ins 'X", {"XHello World", "Line two", "Third line here", "", ""}},
    {"delete and backspace", "del rt rt bs", {"elo World", "Line two", "Third line here", "", ""}},
    {"clear", "a-c", {"", "", "", "", ""}},
    {"insert and remove lines", "a-i dn dn a-r", {"", "Hello World", "Third line here", "", ""}},
    {"a set's character", "f6", {"\263ello World", "Line two", "Third line here", "", ""}},
    {"copy and paste",
     "a-m rt rt rt rt dn a-m a-k dn dn dn home a-p a-m",
     {"Hello World", "Line two", "Third line here", "", "Hello"},
     {1, 5, 0x04}},
    {"paste cut at the right edge",
     "a-m rt a-m a-k a-m end lt a-p",
     {"Hello World", "Line two", "Third line here", "", ""},
     {79, 1, 0x04}},
    {"cut and paste",
     "a-m rt rt rt rt a-m a-t a-m dn dn dn home a-p",
     {"      World", "Line two", "Third line here", "Hello", ""}},
    {"paste with blanks showing through",
     "rt rt rt rt rt a-m rt rt rt a-m a-k a-m dn dn home a-q",
     {"Hello World", "Line two", "TWord line here", "", ""}},
    {"paste without",
     "rt rt rt rt rt a-m rt rt rt a-m a-k a-m dn dn home a-p",
     {"Hello World", "Line two", " Word line here", "", ""},
     {1, 3, 0x04}},
    {"fill with a typed character",
     "a-m rt dn a-m a-f '# a-m",
     {"##llo World", "##ne two", "Third line here", "", ""},
     {2, 2, 0x07}},
    {"fill with a set's character",
     "a-m rt a-m a-f f6 a-m",
     {"\xB3\xB3llo World", "Line two", "Third line here", "", ""}},
    {"fill called off by Esc", "a-m rt a-m a-f esc a-m", {"Hello World", "Line two", "Third line here", "", ""}},
    {"fill called off by Ctrl-Z, which undoes nothing then",
     "'A a-m rt a-m a-f c-z a-m",
     {"Aello World", "Line two", "Third line here", "", ""}},
    {"recolour",
     "c-up a-m dn dn end a-m a-y a-m",
     {"Hello World", "Line two", "Third line here", "", ""},
     {3, 3, 0x08}},
    {"erase", "dn a-m rt rt rt rt dn a-m a-e a-m", {"Hello World", "     two", "      line here", "", ""}},
    {"move",
     "a-m rt rt rt rt a-m dn dn dn home rt a-z a-m",
     {"      World", "Line two", "Third line here", " Hello", ""},
     {2, 4, 0x04}},
    {"insert and delete a column", "a-j a-j rt rt rt a-d", {"  Hllo World", "  Lne two", "  Tird line here", "", ""}},
    {"shift with the arrows marks", "s-rt s-rt s-dn a-e a-m", {"   lo World", "   e two", "Third line here", "", ""}},
    {"undo and redo", "'A 'B c-z c-z c-y c-y", {"ABllo World", "Line two", "Third line here", "", ""}},
    {"a new change forgets what was undone", "'A c-z 'B c-y", {"Bello World", "Line two", "Third line here", "", ""}},
};

TEST(ArtEditingScreen, ScriptsChangeTheCanvasAndUndoGoesBackToTheLoadedSection) {
    for (const ScriptCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ArtEditorHost drawer(kTxtFile);
        Picture loaded, after, undone, redone;
        drawer.Snap(loaded);
        drawer.Keys(c.script);
        drawer.Snap(after);
        drawer.Keys(Repeated("c-z", 40));
        drawer.Snap(undone);
        drawer.Keys(Repeated("c-y", 40));
        drawer.Snap(redone);
        drawer.Run();
        for (int row = 1; row <= 5; ++row) {
            std::string expected = c.rows[static_cast<size_t>(row - 1)];
            expected.resize(20, ' ');
            EXPECT_EQ(TextIn(after, 1, row, 20), expected) << "row " << row;
        }
        if (c.cell.row != 0) {
            EXPECT_EQ(AttributeIn(after, c.cell.column, c.cell.row), c.cell.attribute);
        }
        // The canvas rows; the status line says where the cursor went.
        const auto canvasRows = [](const Picture& p) { return Picture(p.begin(), p.begin() + 24); };
        EXPECT_EQ(canvasRows(undone), canvasRows(loaded)) << "undo goes back to the loaded section";
        EXPECT_EQ(canvasRows(redone), canvasRows(after)) << "redo goes forth to where the script ended";
        if (canvasRows(after) != canvasRows(loaded)) {
            EXPECT_EQ(TextIn(undone, 1, 25, 11), TextIn(loaded, 1, 25, 11)) << "the cursor as the load left it";
        }
    }
}

// The cursor goes with each step: back to where the step before left it,
// forth to where the step itself left it; moves alone are no steps.
TEST(ArtEditingScreen, UndoAndRedoPutTheCursorWhereEachStepFoundAndLeftIt) {
    ArtEditorHost drawer(kTxtFile);
    Picture typed, undoneOnce, undoneAll, redoneOnce, redoneAll;
    drawer.Keys("rt rt rt 'a 'b dn dn");  // 'a at column 4, 'b at 5, then two lines down
    drawer.Snap(typed);
    const std::vector<std::pair<Picture*, std::string>> steps = {
        {&undoneOnce, "c-z"}, {&undoneAll, "c-z"}, {&redoneOnce, "c-y"}, {&redoneAll, "c-y"}};
    for (const auto& [picture, key] : steps) {
        drawer.Keys(key);
        drawer.Snap(*picture);
    }
    drawer.Run();
    EXPECT_EQ(TextIn(typed, 1, 25, 11), " (  6,  3) ");
    EXPECT_EQ(TextIn(undoneOnce, 1, 25, 11), " (  5,  1) ") << "where the 'a left it";
    EXPECT_EQ(TextIn(undoneAll, 1, 25, 11), " (  1,  1) ") << "where the load left it";
    EXPECT_EQ(TextIn(redoneOnce, 1, 25, 11), " (  5,  1) ");
    EXPECT_EQ(TextIn(redoneAll, 1, 25, 11), " (  6,  1) ") << "where the 'b left it";
}

TEST(ArtEditingScreen, MarkedCellsShowInvertedAndTheLoadIsNotUndone) {
    ArtEditorHost drawer(kTxtFile);
    drawer.Keys("a-m rt dn");  // marking, from column 1 line 1 to column 2 line 2
    Picture marking;
    drawer.Snap(marking);
    // One typed character and three undos: the extra ones must not go past the load and empty the
    // canvas.
    drawer.Keys("'Z c-z c-z c-z");
    drawer.Run();
    EXPECT_EQ(AttributeIn(marking, 1, 1), 0x40) << "red on black shows black on red";
    // Inverting swaps the two halves of the attribute, 0x04 to 0x40. A background has only three
    // bits, so light blue 9 becomes 1, and 0x09 shows as 0x10.
    EXPECT_EQ(AttributeIn(marking, 2, 2), 0x10) << "light blue on black shows black on blue";
    EXPECT_EQ(AttributeIn(marking, 3, 1), 0x04) << "outside the mark";
    EXPECT_EQ(drawer.Text(1, 1, 11), "Hello World") << "undo stops at the load";
}

TEST(ArtEditingScreen, ThePickerShowsEveryColourAndTakesTheChosenOne) {
    ArtEditorHost drawer(kTxtFile);
    // Opens the picker, whose state is then photographed before and after moving in it. All the
    // key presses and pictures are queued here and happen in Run further down.
    drawer.Keys("a-o");
    Picture picker;
    drawer.Snap(picker);
    // Colour 4 on 1: four to the right, one down. Then blinking.
    drawer.Keys("rt rt rt rt dn 'b");
    Picture blinking;
    drawer.Snap(blinking);
    drawer.Keys("enter");
    uint8_t taken = 0;
    // The status line shows the drawing colour at column 13. It has to be read by an action at
    // this point of the script: before Run nothing has happened yet, and after it the colour has
    // changed again.
    drawer.Host().AddAction([&] { taken = drawer.Host().AttrAt(13, 25); });
    // Esc keeps the colour; U goes to the colour under the cursor, red on black.
    drawer.Keys("a-o lt esc a-o 'u");
    Picture under;
    drawer.Snap(under);
    drawer.Keys("enter");
    drawer.Run();
    // Samples are three cells wide from column 16, a row per background from row 6.
    EXPECT_EQ(CharIn(picker, 17, 6), 'X');
    EXPECT_EQ(AttributeIn(picker, 17, 6), 0x00);
    // The last sample, foreground 15 on background 7: column 17 + 45 = 62, row 13.
    EXPECT_EQ(AttributeIn(picker, 17 + 3 * 15, 6 + 7), 0x7F);
    // The pointer stands in the first of a sample's three cells, left of its X.
    EXPECT_EQ(CharIn(picker, 16 + 3 * 7, 6), 0x10) << "the drawing colour, 7 on 0, is pointed at";
    EXPECT_EQ(AttributeIn(picker, 17 + 3 * 4, 7), 0x14);
    // The same sample as in the line above, with the blink bit 0x80 added.
    EXPECT_EQ(AttributeIn(blinking, 17 + 3 * 4, 7), 0x94);
    EXPECT_EQ(CharIn(blinking, 16 + 3 * 11, 7), 0x10) << "7 + 4 to the right is 11";
    // Background 1 and foreground 11 make 0x1B, and blinking adds 0x80.
    EXPECT_EQ(taken, 0x9B) << "Enter took light cyan on blue, blinking";
    EXPECT_EQ(CharIn(under, 16 + 3 * 4, 6), 0x10);
    // The colour that U found under the cursor, the red of Hello, was taken by the last Enter.
    EXPECT_EQ(drawer.Host().AttrAt(13, 25), 0x04);
}

}  // namespace
