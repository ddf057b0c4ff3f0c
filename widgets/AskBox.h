#pragma once
// The tools' small boxes over the current screen, for what their Parts
// have no box for: a number to jump to, a name to find, the keys, a note.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Asks for a line in a box titled title: prompt, then room cells to type
// in, starting from initial. The typed text after Enter, nothing after Esc.
std::optional<std::string> AskInBox(std::string_view title, std::string_view prompt, std::string initial, int room);
// Shows lines (47 characters at most) in a box titled title until a key
// is pressed.
void TellInBox(std::string_view title, const std::vector<std::string>& lines);
