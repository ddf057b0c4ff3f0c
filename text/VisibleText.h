#pragma once
// Text for a terminal outside screen mode (start-up lines, the run-time
// error report, command-line replies). It may hold bytes from files and
// paths, so nothing in it may reach the terminal as a control: an ESC there
// could set the window title or make the terminal type text back as input.
#include <string>
#include <string_view>

// C0 bytes and DEL in caret form ("^[" for ESC, "^?" for DEL); C1 controls
// (U+0080 to U+009F) and bytes that are not UTF-8 as "\xNN" for each byte;
// every other character as it is.
std::string VisibleText(std::string_view text);
// Teletype text as a host writes lines: the program's line ends ("\r\n"
// and "\n") as "\n", its bell as the bell, the rest through VisibleText.
std::string LineModeText(std::string_view text);
// Lines longer than width characters broken at their last blank that
// fits, so a terminal does not wrap them inside a word. A word longer than
// a line stands on a line of its own.
std::string BrokenAtBlanks(std::string_view text, int width);
