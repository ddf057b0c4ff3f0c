/*
 * Turns canvas lines into a stream of ANSI bytes, into that stream with its SAUCE record, or into
 * a rendered picture. Each function passes lastLine through ClampedLastLine, so they agree on the
 * lines covered. AnsiArtFile makes the body first, as the record that follows it states the body's
 * size.
 */
#include "drawer/ArtExport.h"

#include <cstring>

#include "drawer/SauceRecord.h"
#include "formats/menus/MenuSaver.h"

namespace {

// Walks back from the last column over cells equal to a default CanvasCell; a line of nothing else
// gives 0 and adds only its line end to the body.
int LastWrittenColumn(const MenuCanvas& canvas, int line) {
    int last = kCanvasColumns;
    while (last > 0 && canvas.At(last, line) == CanvasCell{}) --last;
    return last;
}

}  // namespace

std::string AnsiArtBody(const MenuCanvas& canvas, int lastLine) {
    std::string body;
    uint8_t previous = kBlankAttribute;  // where every reader starts
    // The last byte put out. When '#' follows '@' in an unchanged colour, the complement is passed
    // as the previous colour, 0xF8 for 0x07, so that the two differ in every bit.
    char written = 0;
    for (int line = 1; line <= ClampedLastLine(lastLine); ++line) {
        const int last = LastWrittenColumn(canvas, line);
        for (int column = 1; column <= last; ++column) {
            const CanvasCell& cell = canvas.At(column, line);
            body += SgrSequenceFor(cell.Attribute, previous);
            // "@#" would end a menu section: a colour sequence between the two
            // keeps the art readable as one.
            if (written == '@' && cell.Character == '#' && cell.Attribute == previous)
                body += SgrSequenceFor(cell.Attribute, static_cast<uint8_t>(~cell.Attribute));
            previous = cell.Attribute;
            written = static_cast<char>(cell.Character);
            body += written;
        }
        // A full line puts out nothing here and leaves written alone, so '@' in the last column
        // and '#' in the next line's first are still caught as neighbours.
        if (last < kCanvasColumns) {
            body += "\r\n";
            written = '\n';
        }
    }
    return body;
}

bool UsesBlinkBit(const MenuCanvas& canvas, int lastLine) {
    for (int line = 1; line <= ClampedLastLine(lastLine); ++line)
        for (const CanvasCell& cell : canvas.Line(line))
            if (cell.Attribute & 0x80) return true;
    return false;
}

std::string AnsiArtFile(const MenuCanvas& canvas, int lastLine, const SauceFields& fields, ArtLook look,
                        std::string_view date) {
    const std::string body = AnsiArtBody(canvas, lastLine);
    SauceRecord sauce;
    sauce.Title = fields.Title;
    sauce.Author = fields.Author;
    sauce.Group = fields.Group;
    sauce.Date = date;
    // Counts the body alone, without the Ctrl-Z that is put after it.
    sauce.FileSize = static_cast<uint32_t>(body.size());
    sauce.Width = kCanvasColumns;
    sauce.Lines = static_cast<uint16_t>(ClampedLastLine(lastLine));
    sauce.Flags = static_cast<uint8_t>((look.NineDotCells ? kSauceNineDotCells : kSauceEightDotCells) |
                                       (look.IceColours ? kSauceIceColours : 0));
    sauce.Font = "IBM VGA";
    return body + '\x1A' + SauceBytes(sauce);
}

RgbFrame ArtPicture(const MenuCanvas& canvas, int lastLine, const Display& shownOn, bool iceColours) {
    Display display = shownOn;
    display.rows = ClampedLastLine(lastLine);
    display.brightBackgrounds = iceColours;
    // Cleared first, so no cell of shownOn's screen stays in the picture. The lines are then
    // copied as raw bytes, which needs CanvasCell to be laid out as the display's cells are.
    display.cells.fill(0);
    for (int line = 1; line <= display.rows; ++line) {
        const auto cells = canvas.Line(line);
        std::memcpy(&display.cells[static_cast<size_t>(Display::CellIndex(1, line))], cells.data(), cells.size_bytes());
    }
    return RenderDisplay(display, RasterMoment{true, false, std::nullopt});
}
