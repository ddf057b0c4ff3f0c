// Frames and key input as the terminal host handles them.
#include <benchmark/benchmark.h>

#include <string>

#include "console/core/Display.h"
#include "console/host/vt/FrameWriter.h"
#include "console/host/vt/KeyDecoder.h"

namespace {

Display FilledDisplay(uint8_t seed) {
    Display d;
    for (int c = 0; c < 16; ++c) {  // sixteen distinct shades
        uint8_t* entry = &d.palette[TextColourDacIndex[c] * 3];
        entry[0] = static_cast<uint8_t>(c * 4);
        entry[1] = static_cast<uint8_t>(63 - c * 4);
        entry[2] = static_cast<uint8_t>(c * 2);
    }
    for (int i = 0; i < 80 * 25; ++i) {
        d.cells[i * 2] = static_cast<uint8_t>(' ' + (i * 7 + seed) % 95);
        d.cells[i * 2 + 1] = static_cast<uint8_t>((i / 80 + seed) % 8 * 16 + 15);
    }
    return d;
}

// A whole new screen every frame: the worst case (a tool opening).
void FullRepaint(benchmark::State& state) {
    FrameWriter writer(TerminalTraits{.depth = static_cast<ColourDepth>(state.range(0))});
    Display a = FilledDisplay(0), b = FilledDisplay(1);
    size_t bytes = 0;
    bool flip = false;
    for (auto _ : state) {
        std::string out = writer.Frame(flip ? a : b);
        bytes += out.size();
        flip = !flip;
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes/frame"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
}
BENCHMARK(FullRepaint)->Arg(0)->Arg(1)->Arg(2);

// The highlight moving between two lines of a menu: what most key presses cost.
void MovingHighlight(benchmark::State& state) {
    FrameWriter writer(TerminalTraits{.depth = ColourDepth::TrueColour});
    Display d = FilledDisplay(0);
    writer.Frame(d);
    size_t bytes = 0;
    int line = 2;
    for (auto _ : state) {
        for (int x = 2; x <= 79; ++x) d.Attr(x, line) = 0x1F;
        line = line == 6 ? 2 : line + 1;
        for (int x = 2; x <= 79; ++x) d.Attr(x, line) = 0x7F;
        std::string out = writer.Frame(d);
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes/frame"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
}
BENCHMARK(MovingHighlight);

// A burst of typing mixed with cursor keys, mouse motion and modified keys.
void DecodeKeys(benchmark::State& state) {
    std::string burst;
    for (int i = 0; i < 100; ++i) burst += "abc\x1b[A\x1b[1;5C\x1b[<35;10;5M\xc3\xa9\x1bOP\x1b[15~";
    for (auto _ : state) {
        KeyDecoder decoder;
        auto events = decoder.Feed(burst);
        benchmark::DoNotOptimize(events);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * burst.size()));
}
BENCHMARK(DecodeKeys);

}  // namespace
