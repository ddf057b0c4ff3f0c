// What a key costs: VEX's screens driven by the recorded session's keys on a
// headless host that writes every frame as the terminal host does (the
// writer's bytes, sent nowhere), the CPU from the first key to the last;
// beside it ncurses drawing the same frames, as a curses program that
// answers the same keys would. Start-up and the end are neither side's keys.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>

#include "bench/CursesReplay.h"
#include "bench/DemoDirectory.h"
#include "bench/RecordedSession.h"
#include "console/Startup.h"
#include "console/host/terminal/Terminfo.h"
#include "console/host/vt/FrameWriter.h"
#include "shell/StartUp.h"

namespace {

constexpr const char* kTerm = "xterm-256color";

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class KeyTimingHost : public HeadlessHost {
public:
    explicit KeyTimingHost(const TerminalTraits& traits)
        : HeadlessHost(HeadlessOptions{.rows = 25, .colourDisplay = true, .mouseButtons = 0}), writer_(traits) {
        writer_.Invalidate(FrameWriter::Contents::Blank);
    }
    // As the terminal host presents: the frame written, no copy kept for a test to read.
    void Present(const Display& display, const MouseDriver&) override {
        const std::string bytes = writer_.Frame(display);
        benchmark::DoNotOptimize(bytes.data());
    }
    bool Pump(int timeoutMs, Keyboard& keys, MouseDriver& mouse) override {
        const bool got = HeadlessHost::Pump(timeoutMs, keys, mouse);
        if (got) {
            const double now = ThreadCpuSeconds();
            if (keys_ > 0) {
                spent += now - last_;
                largest = std::max(largest, now - last_);
            }
            last_ = now;
            ++keys_;
        }
        return got;
    }
    int Keys() const { return keys_; }
    double spent = 0;    // seconds, from the first key to the last
    double largest = 0;  // the key that cost most: the one that saves

private:
    FrameWriter writer_;
    int keys_ = 0;
    double last_ = 0;
};

void KeysInEditor(benchmark::State& state) {
    const TerminalTraits traits = TraitsOf({.term = kTerm}, ReadTerminfo(kTerm));
    const std::vector<Display>& frames = RecordedSession();
    double ours = 0;
    double saves = 0;
    int keys = 0;
    for (auto _ : state) {
        DemoDirectory demo;
        demo.Enter();
        KeyTimingHost host(traits);
        AddSessionKeys(host);
        StartProgramConsole(host);
        RunEditor(ProgramFolders::ForEditorFolder(demo.Path()));
        ours += host.spent;
        saves += host.largest;
        keys = host.Keys() - 1;
        state.SetIterationTime(host.spent);
    }
    FILE* nowhere = std::fopen("/dev/null", "w");
    double theirs = 0;
    for (int run = 0; run < state.iterations(); ++run) {
        CursesReplay curses(kTerm, traits.depth, nowhere);
        curses.Frame(frames.front());  // the screen before the first key
        // The clock read after every key, as ours is.
        double last = ThreadCpuSeconds();
        for (size_t f = 1; f < frames.size(); ++f) {
            curses.Frame(frames[f]);
            const double now = ThreadCpuSeconds();
            theirs += now - last;
            last = now;
        }
    }
    std::fclose(nowhere);
    const double perKey = 1e6 / static_cast<double>(state.iterations() * keys);
    state.counters["keys"] = keys;
    state.counters["vex_us_per_key"] = ours * perKey;
    state.counters["ncurses_us_per_key"] = theirs * perKey;
    state.counters["cpu_ratio"] = ours / theirs;
    state.counters["vex_us_per_key_but_the_save"] =
        (ours - saves) * 1e6 / static_cast<double>(state.iterations() * (keys - 1));
    state.counters["vex_us_the_save"] = saves * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(KeysInEditor)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
