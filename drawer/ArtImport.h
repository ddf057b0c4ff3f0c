#pragma once
// An .ANS or .ASC file read onto the canvas through the menu loader, so it
// shows as LORD would show it as a section. Its SAUCE record is read and
// left out; a width other than 80 is honoured, and what lies past column
// 80 is cut off.
#include <optional>
#include <string_view>

#include "formats/menus/MenuCanvas.h"

struct ImportedArt {
    MenuCanvas Picture;       // from line 1, as a section would load
    int Width = 80;           // as its SAUCE record gives it
    bool Clipped = false;     // something lay beyond column 80
    bool IceColours = false;  // its blink bit means a bright background
    // Its letter spacing, 9-dot (true) or 8-dot cells; none when it says none.
    std::optional<bool> NineDotCells;
    int Lines = 0;  // the last line that holds anything
};

ImportedArt ImportArt(std::string_view file, int screenRows);
// The picture's lines onto the canvas with their first column at column,
// line, cut at the canvas's edges.
void PlaceArt(MenuCanvas& canvas, const ImportedArt& art, int column, int line);
