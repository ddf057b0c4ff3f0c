/*
 * Looks through a canvas before a save for what would be lost. One function finds the last line
 * worth writing, and the other collects the lines up to a given one whose characters the loader
 * would take for something else. Both only read the canvas.
 */
#include "formats/menus/MenuSaveChecks.h"

#include <string_view>

#include "formats/menus/MenuLoader.h"

namespace {

bool HoldsAnything(const MenuCanvas& canvas, int line) {
    for (const CanvasCell& cell : canvas.Line(line))
        if (cell != CanvasCell{}) return true;
    return false;
}

// The bytes that move the loader's position, start a sequence or end the file.
bool IsControlCharacter(uint8_t character) {
    return std::string_view("\b\n\r\x1A\x1B").find(static_cast<char>(character)) != std::string_view::npos;
}

}  // namespace

int LastLineHoldingAnything(const MenuCanvas& canvas) {
    for (int line = kCanvasLines; line > 1; --line)
        if (HoldsAnything(canvas, line)) return line;
    return 1;
}

LoadBackProblems ProblemsLoadingBack(const MenuCanvas& canvas, SaveFormat format, int lastLine) {
    LoadBackProblems problems;
    for (int line = 1; line <= ClampedLastLine(lastLine); ++line) {
        bool found = false;
        for (int column = 1; column <= kCanvasColumns; ++column) {
            const CanvasCell& cell = canvas.At(column, line);
            // ColourCodeBody stops at column 79, so a character in column 80 is reported as left
            // out and needs none of the other tests.
            if (format == SaveFormat::ColourCodes && column == kCanvasColumns) {
                if (cell.Character != ' ') found = problems.Column80 = true;
                continue;
            }
            if (cell.Character == static_cast<uint8_t>(kBackquote)) found = problems.Backquote = true;
            if (IsControlCharacter(cell.Character)) found = problems.ControlCharacter = true;
        }
        if (found) problems.Lines.push_back(line);
    }
    return problems;
}
