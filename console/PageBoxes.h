#pragma once
// The boxes the tools and setup draw into the off-screen page. Their drop
// shadows are side by side in DropShadows.h.
#include <string_view>

// The tools' box: single top and left edges, double bottom and right edges,
// the inside cleared. Drawn in CurrentAttr; the title, when not empty, in
// white on light grey.
void FramedBox(int x1, int y1, int x2, int y2, std::string_view title = {});
// A label on a frame, as the title stands: from (x, y) the frame's right
// tee in CurrentAttr, text in white on light grey, the left tee.
void FrameLabel(int x, int y, std::string_view text);

// setup's window: filled, with a single frame one column inside its left
// and right edges. Drawn in CurrentAttr, which it leaves as it was; the
// title in white on blue when the background is light grey, else in white
// on light grey.
void ShadowWindow(int x1, int y1, int x2, int y2, std::string_view title);
