#pragma once
// The teletype text window and the current attribute.
#include <cstdint>
#include <string_view>

// The one current attribute: background * 16 + foreground.
extern uint8_t CurrentAttr;

// Absolute corners, included; ignored when out of range. Cursor to (1, 1).
void SetTextWindow(int x1, int y1, int x2, int y2);
// Window-relative; ignored outside the window.
void MoveCursor(int x, int y);
int CursorColumn();
int CursorRow();
void ClearTextWindow();
// 7 beeps, 8 back, 13 left edge, 10 down (scrolling); others drawn.
void PutText(std::string_view text);
// PutText for the lines that report a failure before the screen is used.
void PutFailureText(std::string_view text);
void SetForeground(int colour);
