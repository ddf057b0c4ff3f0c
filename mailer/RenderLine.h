#pragma once
// Message lines and Handles as the mailer shows them in the off-screen page:
// colour codes applied, a gift code shown as its marker (console/MarkedText).
#include <string_view>

#include "console/MarkedText.h"

// Draws text from (column, row) rightwards in CurrentAttr, never past the
// end of the row.
void RenderLine(int column, int row, std::string_view text);
