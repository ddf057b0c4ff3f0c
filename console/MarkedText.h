#pragma once
// Text with colour codes and with codes that stand for a marker, drawn into
// the off-screen page: how mail lines and Handles are shown.
//
// A back-quote and a colour selector change the foreground only; a
// back-quote and a selector that has a marker show the marker and end the
// text. The selectors are those of the tools' page writer (no black); any
// other back-quote is shown as it stands.
#include <optional>
#include <string>
#include <string_view>

// The marker of the code with this selector in text, or nothing.
using CodeMarker = std::optional<std::string> (*)(std::string_view text, char selector);

// Draws text from (column, row) rightwards in CurrentAttr, never past
// lastColumn.
void PageWriteMarked(int column, int row, std::string_view text, CodeMarker marker, int lastColumn = 80);
// The text without its colour codes: the characters drawn one by one.
std::string StripCodes(std::string_view text);
