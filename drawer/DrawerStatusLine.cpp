/*
 * Paints the drawer's bottom row in fixed fields: the position in columns 1 to 11, a colour sample
 * from 12, the name and mode or the fill prompt from 20, and the function key characters from 38.
 * Nothing is remembered between calls, so each field fills its whole width to cover what the last
 * call left there.
 */
#include "drawer/DrawerStatusLine.h"

#include <algorithm>
#include <string>

#include "console/Screen.h"
#include "text/NumberText.h"
#include "text/TextHelpers.h"

namespace {

// Room for the name in columns 1 to 37; longer names are cut.
constexpr size_t kNameRoom = 12;

void WriteKeys(const EditorState& state, int row) {
    Screen::SetColors(15, 7);
    Screen::WriteAt(38, row, " ");
    // F1 to F9 take four columns each and F10 five, so the labels run from 39 to 79.
    int x = 39;
    for (int key = 1; key <= 10; ++key) {
        const std::string label = "F" + NumberText(key) + "=";
        Screen::SetColors(0, 7);
        Screen::WriteAt(x, row, label);
        x += static_cast<int>(label.size());
        Screen::SetColors(15, 7);
        Screen::WriteAt(x++, row, std::string(1, static_cast<char>(SetCharacter(state, key))));
    }
    // Column 80 is set as a cell, so nothing here can scroll the screen.
    Screen::SetColor(0x7F);
    Screen::WriteAt(80, row, " ");
}

}  // namespace

void WriteStatusLine(const EditorState& state, std::string_view menuName, bool fillPending) {
    const int row = state.ScreenRows;
    WriteKeys(state, row);
    const std::string position =
        " (" + PaddedNumber(state.EditColumn, 3, ' ') + "," + PaddedNumber(state.EditLine(), 3, ' ') + ") ";
    Screen::SetColors(9, 0);
    Screen::WriteAt(1, row, position);
    Screen::SetColor(state.DrawingColour);
    Screen::WriteAt(12, row, " Colour ");
    const std::string name = UpperText(menuName.substr(0, std::min(menuName.size(), kNameRoom)));
    Screen::SetColor(11);
    if (fillPending) {
        Screen::WriteAt(20, row, " FILL WITH: A KEY ");
        return;
    }
    // A blank, the name, a blank, four columns of mode and the padding come to 18, the width of
    // the fill prompt.
    Screen::WriteAt(20, row,
                    " " + name + " " + (state.InsertMode ? "INS " : "OVR ") +
                        RepeatChar(static_cast<int>(kNameRoom - name.size()), ' '));
}
