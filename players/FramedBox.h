#pragma once
// The tools' box in the off-screen page: single top and left edges, double
// bottom and right edges, an optional title and a drop shadow.
#include <string_view>

// Drawn in CurrentAttr; the title, when not empty, in white on light grey.
void FramedBox(int x1, int y1, int x2, int y2, std::string_view title = {});
