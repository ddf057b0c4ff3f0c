#pragma once
// The tools' colour-code writers for the off-screen page. A back-quote that
// starts no known code is written as it stands, so nothing of a name is hidden.
#include <string_view>

// The colour of a selector in the tools' writers, or -1. Black ("^") is not
// among them, so a name cannot vanish on the tools' dark strips.
int PageCodeColour(char selector);

// Writes from (x, y) rightwards. A code sets its colour on black; every
// other character is written in the current colour.
void PageWriteColoured(int x, int y, std::string_view text);
// WriteColoured's form for the page: from the teletype cursor rightwards,
// the cursor left where it is. A code changes only the foreground, so the
// text keeps the background it starts on.
void PageWriteColouredAtCursor(std::string_view text);
