// From start to the first whole screen, and the resident memory then: VEX on
// the demo directory against the smallest ncurses program drawing one screen,
// both in a pseudo-terminal read by libvterm.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench/DemoDirectory.h"
#include "tests/support/PtyRunner.h"

namespace {

// The peak resident set of a running process, in KiB.
double PeakResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6));
    }
    return 0;
}

void FirstScreen(benchmark::State& state, const std::string& program, const std::string& lastText) {
    DemoDirectory demo;
    PtyOptions options;
    options.workingDirectory = demo.Path();
    double resident = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        PtyRunner run(program, options);
        if (!run.WaitForText(lastText)) {
            state.SkipWithError((program + " showed no first screen").c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        resident = PeakResidentKib(run.Pid());
    }
    state.counters["peak_resident_KiB"] = resident;
}

// The main menu's last line.
void VexFirstScreen(benchmark::State& state) { FirstScreen(state, "VEX", "Quit Vexillum"); }
BENCHMARK(VexFirstScreen)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void CursesFirstScreen(benchmark::State& state) { FirstScreen(state, "minimal-curses", "Ready"); }
BENCHMARK(CursesFirstScreen)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
