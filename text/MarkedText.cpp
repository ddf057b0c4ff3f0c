/*
 * Splits a text into colour pieces, runs of plain characters and at most one closing marker;
 * MarkedShown joins the characters of those pieces.
 */
#include "text/MarkedText.h"

#include "text/ColourCodes.h"

std::vector<MarkedPiece> MarkedPieces(std::string_view text, CodeMarker marker) {
    std::vector<MarkedPiece> pieces;
    auto show = [&pieces](char ch) {
        // A new run starts only at the beginning or behind a colour; otherwise the character joins
        // the last piece.
        if (pieces.empty() || pieces.back().colour >= 0) pieces.emplace_back();
        pieces.back().shown += ch;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // A back-quote at the very end has no selector and is shown.
        const bool code = text[i] == '`' && i + 1 < text.size();
        if (const int colour = code ? PageCodeColour(text[i + 1]) : -1; colour >= 0) {
            pieces.push_back({colour, "", false});
            ++i;
            continue;
        }
        if (code && marker != nullptr) {
            if (std::optional<std::string> shown = marker(text, text[i + 1])) {
                pieces.push_back({-1, std::move(*shown), true});
                return pieces;
            }
        }
        show(text[i]);
    }
    return pieces;
}

std::string MarkedShown(std::string_view text, CodeMarker marker) {
    std::string shown;
    for (const MarkedPiece& piece : MarkedPieces(text, marker)) shown += piece.shown;
    return shown;
}
