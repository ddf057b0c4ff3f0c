#pragma once
// The thin layer over the mouse driver. Callers test MousePresent first.
#include <cstdint>

extern uint16_t MouseButtonCount;
extern uint16_t MouseButtons;
extern uint16_t MouseX;
extern uint16_t MouseY;
extern bool MousePresent;

// What one pass of a screen's pointer handling saw.
struct MouseEvents {
    bool rowChanged = false;  // MouseY differs from the previous poll's
    bool pressed = false;     // a button has just gone down
};

namespace Mouse {
void Init();
void Show();
void Hide();
void Poll();
void MoveTo(int x, int y);
void SetArea(int x1, int y1, int x2, int y2);
// Poll, then compare: the row with the previous poll's, the buttons with
// previousButtons, the buttons the screen saw last. A press is buttons 1 to
// 7 in the low byte after none, so a held button acts once. previousButtons
// becomes the buttons seen now.
MouseEvents Step(uint16_t& previousButtons);
// What a screen's first Step compares with: the buttons held as it starts,
// so the click that opened the screen is not a click inside it.
uint16_t HeldButtons();
// Drops the presses made since the last poll, so a click inside a screen
// that does not read the mouse is not taken by the screen it returns to.
void ForgetPresses();
}  // namespace Mouse

// Hides the pointer while it lives, when there is one: a screen drawn or a
// key read under the pointer would leave its inverted cell behind.
class HiddenPointer {
public:
    HiddenPointer() {
        if (MousePresent) Mouse::Hide();
    }
    ~HiddenPointer() {
        if (MousePresent) Mouse::Show();
    }
    HiddenPointer(const HiddenPointer&) = delete;
    HiddenPointer& operator=(const HiddenPointer&) = delete;
};
