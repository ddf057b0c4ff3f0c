#pragma once
// The thin layer over the mouse driver. Callers test MousePresent first.
#include <cstdint>

extern uint16_t MouseButtonCount;
extern uint16_t MouseButtons;
extern uint16_t MouseX;
extern uint16_t MouseY;
extern bool MousePresent;

namespace Mouse {
void Init();
void Show();
void Hide();
void Poll();
void MoveTo(int x, int y);
void SetArea(int x1, int y1, int x2, int y2);
}  // namespace Mouse
