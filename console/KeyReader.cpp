#include "console/KeyReader.h"

#include "console/core/Console.h"

namespace {

// A look at the user that finds no key waits in the host for the next input,
// a signal or a timer of the host's own (a blink, the Esc timeout): an idle
// screen wakes for nothing else. The screens that look between their other
// work only poll the mouse, and a pointer report ends the wait too.
constexpr int kUntilInput = -1;

}  // namespace

bool KeyWaiting() {
    Console::ScreenOperation();
    Console::CheckBreak();
    if (Console::Keys().HasKey()) return true;
    Console::Pump(kUntilInput);
    return Console::Keys().HasKey();
}

bool KeyArrivesWithin(int timeoutMs) {
    Console::ScreenOperation();
    Console::CheckBreak();
    if (Console::Keys().HasKey()) return true;
    Console::Pump(timeoutMs);
    return Console::Keys().HasKey();
}

uint8_t NextKey() {
    Console::ScreenOperation();
    Console::CheckBreak();
    while (!Console::Keys().HasKey()) Console::Pump(kUntilInput);
    return Console::Keys().TakeKey();
}

PcKey ReadPcKey() {
    const uint8_t code = NextKey();
    if (code != 0) return {code, false, Console::Keys().LastKeyShifted()};
    const uint8_t scan = NextKey();
    return {scan, true, Console::Keys().LastKeyShifted()};
}
