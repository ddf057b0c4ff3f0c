/*
 * Draws the key help over the whole screen in the editor's own character set, waits for one key
 * and puts the standard set back. The text stands in two tables of placed lines, which
 * ShowDrawerHelp writes one after the other into the same box. On return the screen is blank, so
 * the canvas has to be drawn again by the caller.
 */
#include "drawer/DrawerHelp.h"

#include <string_view>

#include "console/ColourText.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"

namespace {

// A filled box with a drop shadow and a single-lined frame.
constexpr int kHelpBoxStyle = 3;

// The position is that of the first visible character, counted from 1. The back-quote pairs in the
// text are colour codes for WriteColoured and take no room on the screen.
struct HelpLine {
    int column, row;
    std::string_view text;
};

// Both tables share one grid, so a new line needs a row that neither uses. The left half is taken
// from row 5 to 19 here and 20 to 23 by the art keys, the right half from 5 to 10 here and 12 to
// 22 there. On a screen of 25 rows the prompt stands on row 24, so 23 is the last row for keys.
constexpr HelpLine kKeyLines[] = {
    {3, 5, "`%Alt:"},
    {5, 6, "`!F1 - F10 `%: Select Char Set 1-10"},
    {5, 7, "`!A        `%: Adopt Fore Under Cursor"},
    {5, 8, "`!B        `%: Adopt Back Under Cursor"},
    {5, 9, "`!C        `%: Clear Menu"},
    {5, 10, "`!H        `%: This Help Menu"},
    {5, 11, "`!I        `%: Insert Line At Cursor"},
    {5, 12, "`!R        `%: Remove Line At Cursor"},
    {5, 13, "`!L        `%: Load Menu"},
    {5, 14, "`!S        `%: Save Menu"},
    {5, 15, "`!U        `%: Adopt Colour Under Cursor"},
    {5, 16, "`!X        `%: Exit Menudrawer"},
    {3, 17, "`%Ctrl:"},
    {5, 18, "`!F1 - F5  `%: Select Char Set 11-15"},
    {5, 19, "`!\x18,\x19,\x1B,\x1A  `%: Change Drawing Colour"},
    {39, 5, "`%Regular:"},
    {41, 6, "`!\x18,\x19,\x1B,\x1A   `%: Move Cursor"},
    {41, 7, "`!PgUp,PgDn `%: Move Up/Down A Page"},
    {41, 8, "`!Home      `%: Homes The Cursor"},
    {41, 9, "`!End       `%: Moves Cursor To End Of Line"},
    {41, 10, "`!Insert    `%: Toggle INS/OVR Mode"},
};

// The art editor's keys, beyond LORD's own.
constexpr HelpLine kArtKeyLines[] = {
    {5, 20, "`!Z, Y     `%: Undo, Redo"},
    {3, 21, "`%Shift:"},
    {5, 22, "`!\x18,\x19,\x1B,\x1A  `%: Mark A Block"},
    {3, 23, "`7A save is not undone: the history stays after it."},
    {40, 12, "`%Alt, Art Editor:"},
    {42, 13, "`!M         `%: Mark Block, Fix, Unmark"},
    {42, 14, "`!K, T, P   `%: Copy, Cut, Paste Block"},
    {42, 15, "`!Q         `%: Paste, Blanks Show Through"},
    {42, 16, "`!F, Y, E   `%: Fill, Recolour, Erase"},
    {42, 17, "`!Z         `%: Move Block To Cursor"},
    {42, 18, "`!J, D      `%: Insert, Delete Column"},
    {42, 19, "`!O         `%: Colour Picker"},
    {42, 20, "`!G, W      `%: Import, Export .ANS Or PNG"},
    {42, 21, "`!V         `%: Preview At Modem Speed"},
    {42, 22, "`!N         `%: New/Rename/Delete Section"},
};

void Write(int column, int row, std::string_view text) {
    MoveCursor(column, row);
    WriteColoured(text);
}

}  // namespace

void ShowDrawerHelp(int screenRows, const DrawerFonts& fonts) {
    Screen::SetColor(7);
    ClearTextWindow();
    // Loaded after the clearing, because a new character set changes the shape of all text still
    // on the screen. Both pointers in fonts must be set, as they are followed without a test.
    LoadFont(fonts.Editor->data(), 4095);
    Screen::ShowCursor(false);
    Screen::SetColors(9, 1);
    Screen::Box(1, 1, 80, 3, kHelpBoxStyle);
    Screen::SetColors(11, 3);
    // The lower box starts right below the title's three rows and grows with the screen; the
    // tables keep their fixed rows.
    Screen::Box(1, 4, 80, screenRows, kHelpBoxStyle);
    Screen::SetColors(15, 1);
    Write(13, 2,
          "`%K`7ey `%H`7elp `%F`7or `%L`7ord`%T`7xt.`%D`7at `9& `%L`7ord`%E`7xt.`%D`7at "
          "`%M`7enu/`%A`7nsi `%D`7rawer");
    Screen::SetColors(15, 3);
    for (const HelpLine& line : kKeyLines) Write(line.column, line.row, line.text);
    // Comes under the headings already written: the undo line at row 20 continues the Ctrl list
    // that the first table began at row 17.
    for (const HelpLine& line : kArtKeyLines) Write(line.column, line.row, line.text);
    Write(28, screenRows - 1, "`%Pr`!es`9s `1Any Key To `9Re`!tu`%rn");
    // The key is dropped, so the one that closes the help does nothing else in the editor.
    ReadPcKey();
    Screen::ShowCursor(true);
    Screen::SetColor(7);
    // The same order as on the way in: the help text is gone before the standard set returns, so
    // it does not show in the wrong shapes.
    ClearTextWindow();
    LoadFont(fonts.Standard->data(), 4095);
}
