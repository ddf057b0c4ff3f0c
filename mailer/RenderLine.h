#pragma once
// Message lines and Handles as the mailer shows them in the off-screen page.
//
// A back-quote and a colour selector change the foreground only; a
// back-quote and a gift selector show the gift's marker and end the text.
// The selectors are those of the tools' page writer (no black); any other
// back-quote is shown as it stands.
#include <string>
#include <string_view>

// Draws text from (column, row) rightwards in CurrentAttr, never past the
// end of the row.
void RenderLine(int column, int row, std::string_view text);
// The text without its colour codes: the characters RenderLine draws one by one.
std::string StripCodes(std::string_view text);
