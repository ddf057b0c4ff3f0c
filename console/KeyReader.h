#pragma once
// The key reader: character codes, and the extended codes that follow a 0.
#include <cstdint>

// Whether a key is there; when none is, after the next input arrives.
bool KeyWaiting();
// The same, waiting at most timeoutMs for input: for screens that go on
// with their own work meanwhile.
bool KeyArrivesWithin(int timeoutMs);
uint8_t NextKey();

// One whole key: a character code, or (extended) the code after the 0, so
// no second half is left behind to be taken for another key.
struct PcKey {
    uint8_t code = 0;
    bool extended = false;
    bool shifted = false;  // Shift was held (Shift with an arrow has no code of its own)
};
PcKey ReadPcKey();
