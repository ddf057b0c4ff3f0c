/*
 * Opens a number for editing as text, turns the text back into a number and clamps it.
 */
#include "widgets/NumberInput.h"

#include <algorithm>
#include <string>

#include "console/Screen.h"
#include "console/Teletype.h"
#include "text/NumberText.h"

int32_t EditNumber(int column, int row, int32_t low, int32_t high, int32_t value, int blankFore, int blankBack) {
    Screen::SetCursorShape(7, 7);
    MoveCursor(column, row);
    Screen::SetColors(blankFore, blankBack);
    PutText(RepeatChar(20, ' '));
    // Writing the blanks moved the cursor, so it is set back to the field's start.
    MoveCursor(column, row);
    std::string text = NumberText(value);
    Screen::InputField(text, ' ', '\xB1', static_cast<int>(NumberText(high).size()), 15, 1, 7, {.numberOnly = true});
    Screen::ShowCursor(false);
    // With bounds 1 to 50, a typed 99 comes back as 50.
    return ClampNumber(NumberValue(text), low, high);
}

int32_t ClampNumber(int32_t value, int32_t low, int32_t high) {
    if (value > high) value = high;
    if (value < low) value = low;
    return value;
}

int NumberRoom(int32_t low, int32_t high) {
    // For -100 to 50 this is 4, from the low bound.
    return static_cast<int>(std::max(NumberText(low).size(), NumberText(high).size()));
}
