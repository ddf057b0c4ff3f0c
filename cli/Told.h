#pragma once
// What the commands print for a person rather than a script: every line
// made visible first, so that no byte of a file or an argument reaches the
// terminal as a control (VisibleText's caret form).
#include <ostream>
#include <string_view>

// "VEX: " and the text on standard error.
void Tell(std::string_view text);
// The text and a line end on out.
void PrintLine(std::ostream& out, std::string_view text);
