#pragma once
// The canvas as ANSI art for other programs: an .ANS file with a SAUCE
// record, and the picture the drawer shows of it.
#include <string>
#include <string_view>

#include "console/core/Display.h"
#include "console/raster/TextRaster.h"
#include "formats/menus/MenuCanvas.h"

struct SauceFields {
    std::string Title, Author, Group;
    bool operator==(const SauceFields&) const = default;
};

// Lines 1 to lastLine, a line end after each line that does not reach
// column 80 (a full line wraps by itself on every display that reads it),
// blank cells at a line's end left out.
std::string AnsiArtBody(const MenuCanvas& canvas, int lastLine);
// Whether some cell of lines 1 to lastLine has the blink bit.
bool UsesBlinkBit(const MenuCanvas& canvas, int lastLine);
// How the art is meant to be seen: the record says so to other programs.
struct ArtLook {
    bool IceColours = false;  // the blink bit is a bright background
    bool NineDotCells = true;
};
// The body, Ctrl-Z and the SAUCE record: 80 columns, lastLine lines, the
// look's flags, date CCYYMMDD.
std::string AnsiArtFile(const MenuCanvas& canvas, int lastLine, const SauceFields& fields, ArtLook look,
                        std::string_view date);
// Lines 1 to lastLine in the font, palette and cell width of shownOn; with
// iceColours the blink bit shows a bright background, else the lit phase.
RgbFrame ArtPicture(const MenuCanvas& canvas, int lastLine, const Display& shownOn, bool iceColours);
