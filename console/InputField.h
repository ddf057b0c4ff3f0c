#pragma once
// The line editor every typed value goes through.
#include <string>

namespace Screen {

struct FieldOptions {
    // The field takes only this many cells and scrolls to keep the cursor in
    // view; 0: maxLen cells.
    int shownCells = 0;
    // Only digits and "-" are typed; any other character is refused.
    bool numberOnly = false;
    // The cursor starts behind the text and typing adds to it, as when the
    // sysop is sent back to shorten what was typed.
    bool goOn = false;
};

// Edits text in place in a field of maxLen cells at the cursor. A text
// longer than the field is never drawn past its end. True when Enter ended
// the edit; after Esc text is as it was.
bool InputField(std::string& text, char maskChar, char fillChar, int maxLen, int textColour, int background,
                int fillColour, FieldOptions options);
bool InputField(std::string& text, char maskChar, char fillChar, int maxLen, int textColour, int background,
                int fillColour, int shownCells = 0);

}  // namespace Screen
