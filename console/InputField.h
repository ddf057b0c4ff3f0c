#pragma once
// The line editor every typed value goes through.
#include <string>

namespace Screen {

// Edits text in place in a field of maxLen cells at the cursor. With
// shownCells, the field takes only that many cells and scrolls to keep the
// cursor in view; a text longer than the field is never drawn past its end.
// True when Enter ended the edit; after Esc text is as it was.
bool InputField(std::string& text, char maskChar, char fillChar, int maxLen, int textColour, int background,
                int fillColour, int shownCells = 0);

}  // namespace Screen
