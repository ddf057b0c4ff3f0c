#include "console/core/Keyboard.h"

void Keyboard::Press(const KeyEvent& event) {
    if (event.key == Key::Break) {
        queue_.clear();
        break_ = true;
        return;
    }
    PcCode code = TranslateKey(event);
    if (!code.valid) return;
    if (code.ch != 0) {
        PushChar(code.ch);
    } else {
        PushExtended(code.scan);
    }
}

void Keyboard::PushChar(uint8_t ch) { queue_.push_back(ch); }

void Keyboard::PushExtended(uint8_t scan) {
    queue_.push_back(0);
    queue_.push_back(scan);
}

uint8_t Keyboard::TakeKey() {
    uint8_t ch = queue_.front();
    queue_.pop_front();
    return ch;
}

void Keyboard::Reset() {
    queue_.clear();
    break_ = false;
}
