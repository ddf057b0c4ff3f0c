#pragma once
// Framed boxes with a drop shadow, drawn on the display.

namespace Screen {

// Styles 1 to 6; any other number draws the single-lined frame of style 3.
void Box(int x1, int y1, int x2, int y2, int style);

}  // namespace Screen
