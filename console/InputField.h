#pragma once
// The line editor every typed value goes through.
#include <string>

namespace Screen {

// Edits text in place in a field of maxLen cells at the cursor.
void InputField(std::string& text, char maskChar, char fillChar, int maxLen, int textColour,
                int background, int fillColour);

}  // namespace Screen
