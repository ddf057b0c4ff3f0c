// From start to the first whole screen, and the CPU time and peak resident
// memory then: VEX on the demo directory against the smallest ncurses program
// drawing one screen, both in a pseudo-terminal read by libvterm, started in
// turn so that a busy machine slows both alike. The figures are the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/DemoDirectory.h"
#include "bench/Median.h"
#include "bench/ProcessUse.h"
#include "tests/support/PtyRunner.h"

namespace {

struct FirstScreen {
    double ms = 0;
    double cpuMs = 0;  // of the program itself, on every CPU
    double peakKib = 0;
};

std::optional<FirstScreen> Start(const std::string& program, const std::string& lastText, const PtyOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    PtyRunner run(program, options);
    if (!run.WaitForText(lastText)) return std::nullopt;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return FirstScreen{took.count(), UseOf(run.Pid()).cpuMs, PeakResidentKib(run.Pid())};
}

void FirstScreenAgainstCurses(benchmark::State& state) {
    DemoDirectory demo;
    PtyOptions options;
    options.workingDirectory = demo.Path();
    std::vector<double> oursMs, oursCpu, oursKib, cursesMs, cursesCpu, cursesKib;
    for (auto _ : state) {
        const std::optional<FirstScreen> ours = Start("VEX", "Quit Vexillum", options);  // the main menu's last line
        const std::optional<FirstScreen> curses = Start("minimal-curses", "Ready", options);
        if (!ours || !curses) {
            state.SkipWithError(ours ? "minimal-curses showed no screen" : "VEX showed no main menu");
            return;
        }
        state.SetIterationTime(ours->ms / 1000);
        oursMs.push_back(ours->ms);
        oursCpu.push_back(ours->cpuMs);
        oursKib.push_back(ours->peakKib);
        cursesMs.push_back(curses->ms);
        cursesCpu.push_back(curses->cpuMs);
        cursesKib.push_back(curses->peakKib);
    }
    state.counters["VEX_ms"] = Median(oursMs);
    state.counters["curses_ms"] = Median(cursesMs);
    state.counters["ratio"] = Median(oursMs) / Median(cursesMs);
    state.counters["VEX_min_ms"] = *std::min_element(oursMs.begin(), oursMs.end());
    state.counters["curses_min_ms"] = *std::min_element(cursesMs.begin(), cursesMs.end());
    state.counters["VEX_cpu_ms"] = Median(oursCpu);
    state.counters["curses_cpu_ms"] = Median(cursesCpu);
    state.counters["VEX_peak_KiB"] = Median(oursKib);
    state.counters["curses_peak_KiB"] = Median(cursesKib);
    state.counters["peak_ratio"] = Median(oursKib) / Median(cursesKib);
}
BENCHMARK(FirstScreenAgainstCurses)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
