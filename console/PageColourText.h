#pragma once
// The tools' colour-code writers for the off-screen page. A back-quote that
// starts no known code is written as it stands, so nothing of a name is hidden.
#include <string_view>

#include "text/ColourCodes.h"

// Writes from (x, y) rightwards. A code sets its colour on black; every
// other character is written in the current colour.
void PageWriteColoured(int x, int y, std::string_view text);
// WriteColoured's form for the page: from the teletype cursor rightwards,
// the cursor left where it is. A code changes only the foreground, so the
// text keeps the background it starts on.
void PageWriteColouredAtCursor(std::string_view text);
