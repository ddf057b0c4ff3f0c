#pragma once
// The BIOS key buffer: host key events become character codes and extended
// codes (0 followed by the scan code), the extra Ctrl/Alt codes included.
#include <cstdint>
#include <deque>

#include "console/core/KeyEvent.h"

class Keyboard {
public:
    // Queues the PC codes of one key press. Key::Break sets the break flag
    // and discards every waiting key instead.
    void Press(const KeyEvent& event);
    // Queues a raw PC code sequence (a character, or 0 and a scan code).
    void PushChar(uint8_t ch, bool shifted = false);
    void PushExtended(uint8_t scan, bool shifted = false);

    bool HasKey() const { return !queue_.empty(); }
    uint8_t TakeKey();  // caller checks HasKey first
    // Whether Shift was held for the key whose code was taken last, as the
    // BIOS's shift flags tell it (the PC codes of Shift with an arrow are the
    // arrow's own).
    bool LastKeyShifted() const { return lastShifted_; }
    bool BreakPending() const { return break_; }
    void ClearBreak() { break_ = false; }
    // Key::Close: the window is to be closed; waiting keys stay.
    bool ClosePending() const { return close_; }
    void ClearClose() { close_ = false; }
    void Reset();

private:
    std::deque<uint8_t> queue_;  // extended keys take two entries, 0 first
    std::deque<bool> shifted_;   // beside each entry of queue_
    bool lastShifted_ = false;
    bool break_ = false;
    bool close_ = false;
};

// The PC codes for one key event: {ch} or {0, scan}; empty when the key has
// no PC code. Exposed for the decoder's table tests.
struct PcCode {
    uint8_t ch = 0;
    uint8_t scan = 0;
    bool valid = false;
    bool operator==(const PcCode&) const = default;
};
PcCode TranslateKey(const KeyEvent& event);
