#pragma once
// The boxes around kept edits: the offer of edits kept when the program was
// ended, and the question before a window with unsaved edits is closed.
#include <string>
#include <string_view>

// What the offer says: what was kept, in two lines, and what A and D do.
struct KeptEditsOffer {
    std::string what;     // "Edits of PLAYER.DAT that were not saved"
    std::string kept;     // "were kept when the program was ended."
    std::string apply;    // "Apply them (merged with the file as it is now)"
    std::string discard;  // "Discard them"
};
// True to apply the kept edits, false to discard them.
bool OfferKeptEdits(const KeptEditsOffer& offer);
// The offer for edits of a whole file, merged when applied.
KeptEditsOffer KeptFileOffer(std::string_view file);
bool OfferKeptEdits(std::string_view file);
// Closing the window: with unsaved edits the sysop is asked first; yes keeps
// them in their recovery file and ends the program (as Ctrl-Break does), no
// goes back. Without unsaved edits the program ends at once.
void CloseWindowAsked();
