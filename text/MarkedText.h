#pragma once
// Text with colour codes and with codes that stand for a marker (mail lines,
// Handles), taken apart as the tools draw it: on a screen with its colours,
// on the command line as characters.
//
// A back-quote and a colour selector change the foreground only; a
// back-quote and a selector that has a marker show the marker and end the
// text. The selectors are those of the tools' page writer (no black); any
// other back-quote is shown as it stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The marker of the code with this selector in text, or nothing.
using CodeMarker = std::optional<std::string> (*)(std::string_view text, char selector);

struct MarkedPiece {
    int colour = -1;      // 0 to 15: a colour code; -1: characters shown
    std::string shown;    // the characters, or the marker
    bool marker = false;  // the marker, which is the last piece
};

// The pieces in order; marker may be null (no code has one).
std::vector<MarkedPiece> MarkedPieces(std::string_view text, CodeMarker marker);
// The characters the pieces show, without their colours.
std::string MarkedShown(std::string_view text, CodeMarker marker);
