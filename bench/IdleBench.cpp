// A screen left alone for ten seconds: the CPU the program uses and how
// often it wakes up. In a pseudo-terminal the main menu and the drawer on a
// blinking section against a minimal ncurses program waiting for a key; in a
// window (under Xvfb, keys typed by xdotool) the same screens, where the
// program blinks the cursor and the text itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/DemoDirectory.h"
#include "bench/ProcessUse.h"
#include "bench/VirtualDesktop.h"
#include "tests/support/PtyRunner.h"

namespace {

constexpr int kAloneMs = 10000;
constexpr const char* kShowcaseText = "sixteen colours, blinking";

void LeftAlone(benchmark::State& state, PtyRunner& run) {
    for (auto _ : state) {
        const ProcessUse before = UseOf(run.Pid());
        run.ReadFor(kAloneMs);
        const ProcessUse after = UseOf(run.Pid());
        state.SetIterationTime(kAloneMs / 1000.0);
        state.counters["cpu_ms_per_10s"] = (after.cpuMs - before.cpuMs) * 10000 / kAloneMs;
        state.counters["wakeups_per_s"] = (after.wakeUps - before.wakeUps) * 1000 / kAloneMs;
    }
}

PtyOptions InDemo(const DemoDirectory& demo, std::vector<std::string> arguments = {}) {
    PtyOptions options;
    options.workingDirectory = demo.Path();
    options.arguments = std::move(arguments);
    return options;
}

void CursesInTerminal(benchmark::State& state) {
    DemoDirectory demo;
    PtyRunner run("minimal-curses", InDemo(demo));
    if (!run.WaitForText("Ready")) return state.SkipWithError("minimal-curses showed no screen");
    LeftAlone(state, run);
}

void MainMenuInTerminal(benchmark::State& state) {
    DemoDirectory demo;
    PtyRunner run("VEX", InDemo(demo));
    if (!run.WaitForText("Quit Vexillum")) return state.SkipWithError("VEX showed no main menu");
    LeftAlone(state, run);
}

void DrawerInTerminal(benchmark::State& state) {
    DemoDirectory demo;
    PtyRunner run("VEX", InDemo(demo));
    // The drawer is the main menu's third line; SHOWCASE the fifth section.
    bool shown = run.WaitForText("Quit Vexillum");
    if (shown) run.Send("\x1b[B\x1b[B\r");
    shown = shown && run.WaitForText("Colour");
    if (shown) run.Send("\x1bl");
    shown = shown && run.WaitForText("WELCOME");
    if (shown) run.Send("\x1b[C\x1b[C\x1b[C\x1b[C\r");
    if (!shown || !run.WaitForText(kShowcaseText)) return state.SkipWithError("the drawer showed no SHOWCASE");
    LeftAlone(state, run);
}

// The window has nothing to read its screen from: the keys go in with time
// to act on each, and the wake-ups tell whether the blinking drawer shows.
void InWindow(benchmark::State& state, const std::vector<std::string>& keys, bool blinks) {
    std::optional<VirtualDesktop> desktop = VirtualDesktop::Start();
    if (!desktop) return state.SkipWithError("Xvfb could not be started");
    DemoDirectory demo;
    PtyRunner run("VEX", InDemo(demo, {"--window"}));
    if (!desktop->WaitForWindow("Vexillum")) return state.SkipWithError("VEX showed no window");
    for (const std::string& step : keys) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        if (!desktop->Type(step)) return state.SkipWithError("xdotool could not type");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    LeftAlone(state, run);
    const bool wakes = state.counters["wakeups_per_s"] > 5;  // the cursor turns 8.75 times a second
    if (wakes != blinks) state.SkipWithError(blinks ? "the window showed no drawer" : "the main menu was not idle");
}

void MainMenuInWindow(benchmark::State& state) { InWindow(state, {}, false); }
void DrawerInWindow(benchmark::State& state) {
    InWindow(state, {"Down Down Return", "alt+l", "Right Right Right Right Return"}, true);
}

BENCHMARK(CursesInTerminal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MainMenuInTerminal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawerInTerminal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MainMenuInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawerInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
