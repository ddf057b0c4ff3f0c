#pragma once
// The tools' colour-code writer for the off-screen page: a code sets its
// colour on black; every other character is written in the current colour.
#include <string_view>

// Writes from (x, y) rightwards. A back-quote that starts no known code is
// written as it stands, so nothing of a name is hidden.
void PageWriteColoured(int x, int y, std::string_view text);
