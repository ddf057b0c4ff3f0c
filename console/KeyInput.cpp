#include "console/Crt.h"
#include "console/core/Console.h"

namespace {

// How long one look at the user may wait for input when none is there: short
// enough for polling screens to stay lively, long enough to use no CPU.
constexpr int kIdleWaitMs = 20;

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
