#pragma once
// Text with colour codes and marker codes (text/MarkedText.h) drawn into the
// off-screen page: how mail lines and Handles are shown.
#include <string>
#include <string_view>

#include "text/MarkedText.h"

// Draws text from (column, row) rightwards in CurrentAttr, never past
// lastColumn.
void PageWriteMarked(int column, int row, std::string_view text, CodeMarker marker, int lastColumn = 80);
// The text without its colour codes: the characters drawn one by one.
std::string StripCodes(std::string_view text);
