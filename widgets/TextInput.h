#pragma once
// The text input the editors open on a value.
#include <string>

// Edits text at (column, row) in white on blue, its free cells "\xB1" in
// fillColour on blue: room characters, or as many as text already has
// (so a longer one is kept whole), shown in at most cells cells, past
// which it scrolls. The text after Enter, or as it was after Esc.
std::string EditText(int column, int row, std::string text, int room, int cells, int fillColour);
