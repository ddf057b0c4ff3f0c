/*
 * Places the cursor, then lets the console's input field edit a by-value copy of the text.
 */
#include "widgets/TextInput.h"

#include <algorithm>

#include "console/InputField.h"
#include "console/Teletype.h"

std::string EditText(int column, int row, std::string text, int room, int cells, int fillColour) {
    MoveCursor(column, row);
    const int length = std::max(room, static_cast<int>(text.size()));
    // A three-character text with room 5 and cells 20 gets length 5 and a 5-cell window.
    Screen::InputField(text, ' ', '\xB1', length, 15, 1, fillColour, std::min(length, cells));
    return text;
}
