#pragma once
// Whether a terminal screen shows a Display cell for cell: glyph, colours
// (as exactly as the colour depth can), blink, with the mouse pointer's cell
// inverted. Used by the frame writer's tests and its fuzz target.
#include <string>

#include "console/core/Display.h"
#include "console/host/vt/TerminalTraits.h"
#include "tests/support/VtermScreen.h"

// The first difference in words ("cell (3, 1) byte 65 attr 7: glyph U+42"),
// or "" when the screen shows the display.
std::string DisplayDifference(const VtermScreen& screen, const Display& display, ColourDepth depth,
                              int pointerColumn = 0, int pointerRow = 0);
