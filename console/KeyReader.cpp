#include "console/KeyReader.h"

#include "console/core/Console.h"

namespace {

// How long one look at the user may wait for input when none is there. Any
// key or pointer report ends the wait at once, so this only sets how often an
// idle screen wakes up: rarely enough to use no measurable CPU.
constexpr int kIdleWaitMs = 100;

}  // namespace

bool KeyWaiting() {
    Console::ScreenOperation();
    Console::CheckBreak();
    if (Console::Keys().HasKey()) return true;
    Console::Pump(kIdleWaitMs);
    return Console::Keys().HasKey();
}

uint8_t NextKey() {
    Console::ScreenOperation();
    Console::CheckBreak();
    while (!Console::Keys().HasKey()) Console::Pump(kIdleWaitMs);
    return Console::Keys().TakeKey();
}

PcKey ReadPcKey() {
    const uint8_t code = NextKey();
    if (code != 0) return {code, false, Console::Keys().LastKeyShifted()};
    const uint8_t scan = NextKey();
    return {scan, true, Console::Keys().LastKeyShifted()};
}
