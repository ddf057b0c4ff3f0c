// The recorded session through the frame writer and through ncurses on the
// same terminal type, in 16, 256 and truecolor side by side. Before
// measuring, both outputs go through libvterm and must show the same cells
// and the same cursor after every frame. ncurses never sends REP to a
// screen in UTF-8, whatever terminfo says, so on equal terms the writer
// sends none either; beside that, the writer as on a terminal whose
// start-up probes show that it repeats any glyph (libvterm does).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "bench/CursesReplay.h"
#include "bench/RecordedSession.h"
#include "console/host/terminal/Terminfo.h"
#include "console/host/vt/FrameWriter.h"
#include "tests/support/VtermScreen.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Depth {
    const char* term;  // terminfo entry for ncurses; the writer's traits come from it too
    ColourDepth depth;
};
// xterm-direct2 writes truecolor as 38:2:r:g:b, which libvterm reads (it
// misreads xterm-direct's 38:2::r:g:b).
constexpr Depth kDepths[] = {
    {"xterm-16color", ColourDepth::Ansi16},
    {"xterm-256color", ColourDepth::Xterm256},
    {"xterm-direct2", ColourDepth::TrueColour},
};

// Read before ncurses starts: reading terminfo replaces its current terminal.
TerminalTraits TraitsOf(const Depth& depth, bool repeats) {
    TerminalTraits traits = TraitsOf({.term = depth.term}, ReadTerminfo(depth.term));
    traits.repeatCharacter = traits.repeatAnyGlyph = repeats && traits.repeatCharacter;
    return traits;
}

FrameWriter NewWriter(const TerminalTraits& traits) {
    FrameWriter writer(traits);
    writer.Invalidate(FrameWriter::Contents::Blank);  // just after entering the alternate screen
    return writer;
}

std::string NewBytes(FILE* file, long& offset) {
    std::fflush(file);
    std::string bytes;
    char chunk[4096];
    ssize_t got;
    while ((got = pread(fileno(file), chunk, sizeof chunk, offset)) > 0) {
        bytes.append(chunk, static_cast<size_t>(got));
        offset += got;
    }
    return bytes;
}

std::string Difference(const VtermScreen& ours, const VtermScreen& theirs) {
    auto same = [](const TermColour& a, const TermColour& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    };
    // The cursor is where the sysop types: both put it in the same place, or hide it.
    if (ours.CursorVisible() != theirs.CursorVisible()) return "cursor shown by one only";
    if (ours.CursorVisible() &&
        (ours.CursorColumn() != theirs.CursorColumn() || ours.CursorRow() != theirs.CursorRow()))
        return "cursor at " + std::to_string(ours.CursorColumn()) + "," + std::to_string(ours.CursorRow()) +
               " against " + std::to_string(theirs.CursorColumn()) + "," + std::to_string(theirs.CursorRow());
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            TermCell a = ours.Cell(column, row), b = theirs.Cell(column, row);
            if (a.glyph != b.glyph || !same(a.foreground, b.foreground) || !same(a.background, b.background) ||
                a.blink != b.blink) {
                return "cell " + std::to_string(column) + "," + std::to_string(row);
            }
        }
    }
    return {};
}

// How many REP sequences (CSI n b) the bytes hold.
size_t Repeats(const std::string& bytes) {
    size_t count = 0;
    for (size_t at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 2)) {
        size_t end = at + 2;
        while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
        if (end > at + 2 && end < bytes.size() && bytes[end] == 'b') ++count;
    }
    return count;
}

struct SessionBytes {
    size_t writer = 0;
    size_t curses = 0;
    size_t writerRepeats = 0;
    size_t cursesRepeats = 0;
    std::string problem;  // empty when every frame showed alike
};

SessionBytes ReplayBoth(const Depth& depth, const TerminalTraits& traits) {
    SessionBytes bytes;
    FILE* file = std::tmpfile();
    {
        CursesReplay curses(depth.term, depth.depth, file);
        FrameWriter writer = NewWriter(traits);
        VtermScreen ours(25, 80), theirs(25, 80);
        long offset = 0;
        theirs.Feed(NewBytes(file, offset));  // whatever ncurses sends on its start is not counted
        const std::vector<Display>& frames = RecordedSession();
        for (size_t f = 0; f < frames.size() && bytes.problem.empty(); ++f) {
            std::string mine = writer.Frame(frames[f]);
            ours.Feed(mine);
            bytes.writer += mine.size();
            bytes.writerRepeats += Repeats(mine);
            curses.Frame(frames[f]);
            std::string its = NewBytes(file, offset);
            theirs.Feed(its);
            bytes.curses += its.size();
            bytes.cursesRepeats += Repeats(its);
            std::string where = Difference(ours, theirs);
            if (!where.empty()) bytes.problem = "frame " + std::to_string(f) + " differs at " + where;
        }
    }
    std::fclose(file);
    return bytes;
}

// One iteration replays the whole session through each; time per frame and
// bytes for both, and the ratios (writer / ncurses).
void Session(benchmark::State& state) {
    const Depth& depth = kDepths[state.range(0)];
    const std::vector<Display>& frames = RecordedSession();
    const TerminalTraits traits = TraitsOf(depth, state.range(1) != 0);
    SessionBytes bytes = ReplayBoth(depth, traits);
    if (!bytes.problem.empty()) {
        state.SkipWithError(bytes.problem.c_str());
        return;
    }
    int nothing = open("/dev/null", O_WRONLY);
    FILE* nowhere = std::fopen("/dev/null", "w");
    Clock::duration writerTime{}, cursesTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        FrameWriter writer = NewWriter(traits);
        for (const Display& frame : frames) {
            std::string out = writer.Frame(frame);
            ssize_t written = write(nothing, out.data(), out.size());
            benchmark::DoNotOptimize(written);
        }
        auto middle = Clock::now();
        {
            CursesReplay curses(depth.term, depth.depth, nowhere);
            middle = Clock::now();  // its start-up is not a frame
            for (const Display& frame : frames) curses.Frame(frame);
            cursesTime += Clock::now() - middle;
        }
        writerTime += middle - start;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    close(nothing);
    std::fclose(nowhere);
    const double perFrame = 1e6 / static_cast<double>(state.iterations() * frames.size());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["writer_bytes"] = static_cast<double>(bytes.writer);
    state.counters["ncurses_bytes"] = static_cast<double>(bytes.curses);
    state.counters["writer_reps"] = static_cast<double>(bytes.writerRepeats);
    state.counters["ncurses_reps"] = static_cast<double>(bytes.cursesRepeats);
    state.counters["byte_ratio"] = static_cast<double>(bytes.writer) / static_cast<double>(bytes.curses);
    state.counters["writer_us_per_frame"] = std::chrono::duration<double>(writerTime).count() * perFrame;
    state.counters["ncurses_us_per_frame"] = std::chrono::duration<double>(cursesTime).count() * perFrame;
    state.counters["time_ratio"] =
        std::chrono::duration<double>(writerTime).count() / std::chrono::duration<double>(cursesTime).count();
}
BENCHMARK(Session)
    ->ArgNames({"depth", "writer_rep"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
