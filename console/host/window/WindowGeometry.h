#pragma once
// Where the text picture sits in the window, and the cell under a pointer.
#include <cstdint>

#include "console/core/Display.h"

// The picture at a whole multiple of its size, as large as fits, centred.
struct Viewport {
    int scale = 1;
    int left = 0, top = 0;  // in the window's pixels
    int width = 0, height = 0;
    bool operator==(const Viewport&) const = default;
};

Viewport FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

// The cell under window pixel (x, y); outside the picture, the nearest one.
CellPosition CellUnder(const Viewport& viewport, int cellWidth, int rows, int x, int y);

// SDL's button state as the mouse driver's bit set (left 1, right 2, middle 4).
uint8_t DriverButtons(uint32_t sdlButtons);
