// Loading and saving PLAYER.DAT with a full table of 256 players, and
// LENEMY.DAT, on disk: the waits of opening and leaving an editor.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/DemoDirectory.h"
#include "files/FileReplace.h"
#include "formats/enemies/EnemyFile.h"
#include "formats/players/PlayerFile.h"

namespace {

// The demo's files, its players repeated to fill the table.
class FullDemo : public DemoDirectory {
public:
    // Takes the demo's own player file, fills up its table and saves it back to the same path, so
    // the benchmarks below find a full file there.
    FullDemo() {
        PlayerTable table = LoadPlayerTable(Players()).table;
        const size_t demoPlayers = table.slots.size();
        // The count is taken before the loop because the table grows inside it. With 3 demo
        // players, slot 3 repeats player 0 and slot 4 player 1. The demo must hold at least one
        // player, or the remainder divides by zero.
        for (size_t i = demoPlayers; i < kPlayerTableSlots; ++i) table.slots.push_back(table.slots[i % demoPlayers]);
        ReplaceFile(AsStateFolder(), Players(), PlayerFileBytes(table));
    }
    std::string Players() const { return Path() + "/LORD/" + kPlayerFileName; }
    std::string Enemies() const { return Path() + "/LORD/" + kEnemyFileName; }
};

void LoadPlayers(benchmark::State& state) {
    FullDemo demo;
    for (auto _ : state) benchmark::DoNotOptimize(LoadPlayerTable(demo.Players()));
    // Read back from disk outside the timed loop, so the report shows how many players were
    // loaded.
    state.counters["players"] = static_cast<double>(LoadPlayerTable(demo.Players()).table.slots.size());
}
BENCHMARK(LoadPlayers)->Unit(benchmark::kMicrosecond);

void SavePlayers(benchmark::State& state) {
    FullDemo demo;
    const PlayerTable table = LoadPlayerTable(demo.Players()).table;
    const StateFolder editor = demo.AsStateFolder();
    // Each round encodes the table again, so both the encoding and the replacing are timed.
    for (auto _ : state) ReplaceFile(editor, demo.Players(), PlayerFileBytes(table));
}
BENCHMARK(SavePlayers)->Unit(benchmark::kMicrosecond);

void LoadEnemies(benchmark::State& state) {
    FullDemo demo;
    for (auto _ : state) benchmark::DoNotOptimize(LoadEnemyTable(demo.Enemies()));
}
BENCHMARK(LoadEnemies)->Unit(benchmark::kMicrosecond);

void SaveEnemies(benchmark::State& state) {
    FullDemo demo;
    // Loaded once, ahead of the timing.
    const EnemyTable table = LoadEnemyTable(demo.Enemies()).table;
    const StateFolder editor = demo.AsStateFolder();
    for (auto _ : state) ReplaceFile(editor, demo.Enemies(), EnemyFileBytes(table));
}
BENCHMARK(SaveEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
