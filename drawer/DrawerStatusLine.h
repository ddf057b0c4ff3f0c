#pragma once
// The drawer's bottom row: cursor position, drawing colour, menu name, mode
// and the characters F1 to F10 draw.
#include <string_view>

#include "drawer/DrawingKeys.h"

// While a fill waits for its character, the name and mode give way to a prompt.
void WriteStatusLine(const EditorState& state, std::string_view menuName, bool fillPending = false);
