// `VEX players export` against the smallest program writing the same bytes
// (bench/peer/ExportPeer.cpp): both read a PLAYER.DAT of 1,000 and of
// 16,384 records and write its JSON or CSV into a file, started in turn so
// that a busy machine slows both alike. The outputs are compared byte for
// byte first. Figures: median wall time and peak resident memory of each,
// their ratios, and the file's size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench/DemoDirectory.h"
#include "bench/Median.h"
#include "formats/players/PlayerRecord.h"

namespace {

struct Run {
    double ms = 0;
    double peakKib = 0;
};

// The program with its standard output into the file; nothing when it failed.
std::optional<Run> RunInto(const std::vector<std::string>& words, const std::string& directory,
                           const std::string& output) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nothing = open("/dev/null", O_RDWR);
        if (out < 0 || nothing < 0 || dup2(nothing, 0) < 0 || dup2(out, 1) < 0 || dup2(nothing, 2) < 0 ||
            chdir(directory.c_str()) != 0)
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return Run{took.count(), static_cast<double>(use.ru_maxrss)};
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Block by block: a child's peak memory counts the parent's at the fork, so
// the benchmark never holds an output whole.
bool SameBytes(const std::string& a, const std::string& b) {
    std::ifstream one(a, std::ios::binary), two(b, std::ios::binary);
    std::vector<char> x(1 << 16), y(1 << 16);
    while (one && two) {
        one.read(x.data(), static_cast<std::streamsize>(x.size()));
        two.read(y.data(), static_cast<std::streamsize>(y.size()));
        if (one.gcount() != two.gcount() || !std::equal(x.begin(), x.begin() + one.gcount(), y.begin())) return false;
    }
    return one.eof() && two.eof();
}

// The demo's players repeated to count records, deleted ones among them.
class LargeDemo : public DemoDirectory {
public:
    explicit LargeDemo(size_t count) {
        const std::string demo = ReadAll(Players());
        const size_t size = PlayerRecord::kSize;
        const size_t demoRecords = demo.size() / size;
        std::ofstream out(Players(), std::ios::binary | std::ios::trunc);
        for (size_t i = 0; i < count; ++i) out << demo.substr(i % demoRecords * size, size);
    }
    std::string Players() const { return Path() + "/LORD/PLAYER.DAT"; }
};

void ExportAgainstPeer(benchmark::State& state) {
    const auto records = static_cast<size_t>(state.range(0));
    const std::string format = state.range(1) == 0 ? "json" : "csv";
    LargeDemo demo(records);
    const std::string bin = VEX_BIN_DIR;
    const std::vector<std::string> ours{bin + "/VEX", "players", "export", "--format", format};
    const std::vector<std::string> peer{bin + "/export-peer", format, demo.Players()};
    const std::string oursOut = demo.Path() + "/ours.out";
    const std::string peerOut = demo.Path() + "/peer.out";
    if (!RunInto(ours, demo.Path(), oursOut) || !RunInto(peer, demo.Path(), peerOut) || !SameBytes(oursOut, peerOut)) {
        state.SkipWithError("VEX and the peer do not write the same bytes");
        return;
    }
    std::vector<double> oursMs, oursKib, peerMs, peerKib;
    for (auto _ : state) {
        const std::optional<Run> a = RunInto(ours, demo.Path(), oursOut);
        const std::optional<Run> b = RunInto(peer, demo.Path(), peerOut);
        if (!a || !b) {
            state.SkipWithError(a ? "the peer failed" : "VEX failed");
            return;
        }
        state.SetIterationTime(a->ms / 1000);
        oursMs.push_back(a->ms);
        oursKib.push_back(a->peakKib);
        peerMs.push_back(b->ms);
        peerKib.push_back(b->peakKib);
    }
    state.counters["VEX_ms"] = Median(oursMs);
    state.counters["peer_ms"] = Median(peerMs);
    state.counters["ratio"] = Median(oursMs) / Median(peerMs);
    state.counters["VEX_peak_KiB"] = Median(oursKib);
    state.counters["peer_peak_KiB"] = Median(peerKib);
    state.counters["file_KiB"] = static_cast<double>(records * PlayerRecord::kSize) / 1024;
    state.counters["output_KiB"] = static_cast<double>(std::filesystem::file_size(oursOut)) / 1024;
}
BENCHMARK(ExportAgainstPeer)
    ->ArgNames({"records", "csv"})
    ->ArgsProduct({{1000, 16384}, {0, 1}})
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

}  // namespace
