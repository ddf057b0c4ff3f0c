/*
 * Relates window pixels to text cells: FitPicture sets the scale and margins, and CellUnder undoes
 * them for a pointer.
 */
#include "console/host/window/WindowGeometry.h"

#include <SDL.h>

#include <algorithm>

#include "console/raster/TextRaster.h"

Viewport FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    Viewport v;
    // A window smaller than the picture still gets scale 1; left or top then turns negative and
    // the picture is cut evenly on both sides.
    v.scale = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
    v.width = pictureWidth * v.scale;
    v.height = pictureHeight * v.scale;
    v.left = (windowWidth - v.width) / 2;
    v.top = (windowHeight - v.height) / 2;
    return v;
}

CellPosition CellUnder(const Viewport& v, int cellWidth, int rows, int x, int y) {
    // With left 40, scale 1 and cells 9 wide, x 58 is column 18 / 9 + 1 = 3.
    const int column = (x - v.left) / (v.scale * cellWidth) + 1;
    const int row = (y - v.top) / (v.scale * kCellHeight) + 1;
    return {std::clamp(column, 1, Display::kColumns), std::clamp(row, 1, rows)};
}

uint8_t DriverButtons(uint32_t sdlButtons) {
    uint8_t buttons = 0;
    if (sdlButtons & SDL_BUTTON_LMASK) buttons |= 1;
    if (sdlButtons & SDL_BUTTON_RMASK) buttons |= 2;
    if (sdlButtons & SDL_BUTTON_MMASK) buttons |= 4;
    return buttons;
}
