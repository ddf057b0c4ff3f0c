// A screen left alone for ten seconds: the CPU the program uses and how
// often it wakes up. In a pseudo-terminal the main menu and the drawer on a
// blinking section against a minimal ncurses program waiting for a key; in a
// window (under Xvfb, keys typed by xdotool) the same screens, where the
// program blinks the cursor and the text itself, against the drawer in
// xterm on that desktop, where xterm blinks them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

// What the processes have used, all together.
ProcessUse UseOfAll(const std::vector<pid_t>& pids) {
    ProcessUse all;
    for (pid_t pid : pids) {
        const ProcessUse use = UseOf(pid);
        all.cpuMs += use.cpuMs;
        all.wakeUps += use.wakeUps;
    }
    return all;
}

// The program and others with it; an X server's share is also shown alone.
void LeftAlone(benchmark::State& state, PtyRunner& run, const std::vector<pid_t>& others = {},
               std::optional<pid_t> server = std::nullopt) {
    std::vector<pid_t> pids = others;
    pids.push_back(run.Pid());
    if (server) pids.push_back(*server);
    for (auto _ : state) {
        const ProcessUse before = UseOfAll(pids);
        const ProcessUse serverBefore = server ? UseOf(*server) : ProcessUse{};
        run.ReadFor(kAloneMs);
        const ProcessUse after = UseOfAll(pids);
        state.SetIterationTime(kAloneMs / 1000.0);
        state.counters["cpu_ms_per_10s"] = (after.cpuMs - before.cpuMs) * 10000 / kAloneMs;
        state.counters["wakeups_per_s"] = (after.wakeUps - before.wakeUps) * 1000 / kAloneMs;
        if (server) state.counters["x_server_cpu_ms"] = (UseOf(*server).cpuMs - serverBefore.cpuMs) * 10000 / kAloneMs;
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

// Nothing on a desktop can be read back: the keys go in with time to act
// on each, and time after the last.
bool TypeSteps(const VirtualDesktop& desktop, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        if (!desktop.Type(step)) return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    return true;
}

// SHOWCASE shows all sixteen colours; the line asking for a larger
// terminal, or the main menu, a few.
constexpr int kShowcaseColours = 12;

// A window's screen costs the X server's drawing too, so its CPU is counted
// on both sides. The wake-ups tell whether the blinking drawer shows.
void InWindow(benchmark::State& state, const std::vector<std::string>& keys, bool blinks) {
    std::optional<VirtualDesktop> desktop = VirtualDesktop::Start();
    if (!desktop) return state.SkipWithError("Xvfb could not be started");
    DemoDirectory demo;
    PtyRunner run("VEX", InDemo(demo, {"--window"}));
    if (!desktop->WaitForWindow("Vexillum")) return state.SkipWithError("VEX showed no window");
    if (!TypeSteps(*desktop, keys)) return state.SkipWithError("xdotool could not type");
    const int colours = desktop->ColoursShown("Vexillum");
    state.counters["colours_shown"] = colours;
    if (blinks && colours < kShowcaseColours) return state.SkipWithError("the window showed no SHOWCASE");
    LeftAlone(state, run, {}, desktop->Server());
    const bool wakes = state.counters["wakeups_per_s"] > 5;  // the cursor turns 8.75 times a second
    if (wakes != blinks) state.SkipWithError(blinks ? "the window showed no drawer" : "the main menu was not idle");
}

// The keys that open the drawer on SHOWCASE from the main menu.
const std::vector<std::string> kToShowcase = {"Down Down Return", "alt+l", "Right Right Right Right Return"};

void MainMenuInWindow(benchmark::State& state) { InWindow(state, {}, false); }
void DrawerInWindow(benchmark::State& state) { InWindow(state, kToShowcase, true); }

// The processes a process started, as /proc lists them.
std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream list(task.path() / "children");
        for (pid_t child = 0; list >> child;) children.push_back(child);
    }
    return children;
}

// The same drawer in xterm on that desktop, 80 x 25 as the window is, with
// a blinking cursor as the window has: the terminal blinks the cursor and
// the text, so what the screen costs is xterm's, VEX's and the X server's
// CPU together.
void DrawerInXterm(benchmark::State& state) {
    std::optional<VirtualDesktop> desktop = VirtualDesktop::Start();
    if (!desktop) return state.SkipWithError("Xvfb could not be started");
    DemoDirectory demo;
    const std::string vex = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "VEX").string();
    PtyRunner run("/usr/bin/xterm", InDemo(demo, {"-bc", "-geometry", "80x25", "-tn", "xterm-256color", "-title",
                                                  "Vexillum in xterm", "-e", vex}));
    if (!desktop->WaitForWindow("Vexillum in xterm")) return state.SkipWithError("xterm showed no window");
    // xterm blinks its cursor only while it has the keyboard.
    if (!desktop->Focus("Vexillum in xterm")) return state.SkipWithError("xdotool could not focus xterm");
    if (!TypeSteps(*desktop, kToShowcase)) return state.SkipWithError("xdotool could not type");
    std::vector<pid_t> others = ChildrenOf(run.Pid());
    if (others.size() != 1) return state.SkipWithError("xterm runs no VEX");
    const int colours = desktop->ColoursShown("Vexillum in xterm");
    state.counters["colours_shown"] = colours;
    if (colours < kShowcaseColours) return state.SkipWithError("xterm showed no SHOWCASE");
    LeftAlone(state, run, others, desktop->Server());
}

BENCHMARK(CursesInTerminal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MainMenuInTerminal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawerInTerminal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MainMenuInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawerInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawerInXterm)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
