/*
 * Turns key presses into a queue of code bytes, with a Shift flag for each byte in a second queue.
 * PushChar adds to both queues and TakeKey removes from both, which keeps them the same length.
 * Break and close are flags outside the queues.
 */
#include "console/core/Keyboard.h"

void Keyboard::Press(const KeyEvent& event) {
    if (event.key == Key::Close) {
        close_ = true;
        return;
    }
    if (event.key == Key::Break) {
        queue_.clear();
        shifted_.clear();
        break_ = true;
        return;
    }
    PcCode code = TranslateKey(event);
    if (!code.valid) return;
    const bool shifted = (event.mods & kShift) != 0;
    if (code.ch != 0) {
        PushChar(code.ch, shifted);
    } else {
        PushExtended(code.scan, shifted);
    }
}

void Keyboard::PushChar(uint8_t ch, bool shifted) {
    queue_.push_back(ch);
    shifted_.push_back(shifted);
}

void Keyboard::PushExtended(uint8_t scan, bool shifted) {
    PushChar(0, shifted);
    PushChar(scan, shifted);
}

// An extended key takes two calls, first 0 and then the scan code; both entries carry the same
// Shift flag.
uint8_t Keyboard::TakeKey() {
    uint8_t ch = queue_.front();
    queue_.pop_front();
    lastShifted_ = shifted_.front();
    shifted_.pop_front();
    return ch;
}

void Keyboard::Reset() {
    queue_.clear();
    shifted_.clear();
    lastShifted_ = false;
    break_ = false;
    close_ = false;
}
