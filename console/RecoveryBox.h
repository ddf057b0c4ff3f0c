#pragma once
// The boxes around kept edits: the offer of edits kept when the program was
// ended, and the question before a window with unsaved edits is closed.
#include <string_view>

// True to apply the edits kept for file, false to discard them.
bool OfferKeptEdits(std::string_view file);
// Closing the window: with unsaved edits the sysop is asked first; yes keeps
// them in their recovery file and ends the program (as Ctrl-Break does), no
// goes back. Without unsaved edits the program ends at once.
void CloseWindowAsked();
