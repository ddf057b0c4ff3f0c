#include "console/core/Keyboard.h"

// Placeholder: plain characters only, until the full PC key table lands.
PcCode TranslateKey(const KeyEvent& event) {
    if (event.key == Key::Char && event.codepoint > 0 && event.codepoint < 128)
        return {static_cast<uint8_t>(event.codepoint), 0, true};
    return {};
}
