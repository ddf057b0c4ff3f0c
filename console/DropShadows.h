#pragma once
// The three drop shadows, side by side. Each gives cells below and right of
// a box attribute 8 (dark grey on black) and keeps their characters; they
// differ in which cells they cover, and each keeps its screens' own look.

// Screen::Box, on the display: the row below, columns x1 + 2 to x2, when the
// box ends above the last row; column x2 + 1 on rows y1 + 1 to y2 + 1 when
// x2 < 80, and column x2 + 2 as well when x2 < 79 on fewer than 43 rows.
void ShadeScreenBox(int x1, int y1, int x2, int y2);

// The tools' framed box, in the page: columns x2 + 1 and x2 + 2 on rows
// y1 + 1 to y2 when x2 < 79; the row below, columns x1 + 2 to x2 + 2, when
// the box ends above the last row.
void ShadeFramedBox(int x1, int y1, int x2, int y2);

// setup's ShadowWindow, in the page: columns x2 + 1 and x2 + 2 on rows
// y1 + 1 to y2 and the row below, columns x1 + 2 to x2 + 2, wherever the
// window stands. Cells off the page are left alone.
void ShadeShadowWindow(int x1, int y1, int x2, int y2);
