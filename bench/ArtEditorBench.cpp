// The art editor's keys as the sysop feels them: one key with its undo
// step recorded, an undo of a whole-canvas change, a block moved, and an
// .ANS file of 67 KB imported.
#include <benchmark/benchmark.h>

#include <string>

#include "console/KeyCodes.h"
#include "drawer/ArtExport.h"
#include "drawer/ArtImport.h"
#include "drawer/DrawerSession.h"

namespace {

MenuCanvas Patterned() {
    MenuCanvas canvas;
    for (int line = 1; line <= kCanvasLines; ++line)
        for (int column = 1; column <= kCanvasColumns; ++column)
            canvas.At(column, line) = {static_cast<uint8_t>(' ' + (column * line) % 90),
                                       static_cast<uint8_t>((column + line) % 128)};
    return canvas;
}

// A typed character: the key's own work, the canvas compared before and after.
void TypeACharacter(benchmark::State& state) {
    MenuCanvas canvas = Patterned();
    DrawerSession session(canvas);
    for (auto _ : state) {
        session.state.EditColumn = 1;
        ActOnSessionKey(session, PcKey{'x'});
        ActOnSessionKey(session, PcKey{'y'});
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2));
}
BENCHMARK(TypeACharacter)->Unit(benchmark::kMicrosecond);

// Alt-C on a full canvas undone and redone: 8,000 cells each way.
void UndoAWholeCanvas(benchmark::State& state) {
    MenuCanvas canvas = Patterned();
    DrawerSession session(canvas);
    ActOnSessionKey(session, PcKey{kScanAltC, true});
    for (auto _ : state) {
        ActOnSessionKey(session, PcKey{kKeyCtrlZ});
        ActOnSessionKey(session, PcKey{kKeyCtrlY});
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2));
}
BENCHMARK(UndoAWholeCanvas)->Unit(benchmark::kMicrosecond);

// A 60 by 40 block moved one cell right and back, each move an undo step.
void MoveABlock(benchmark::State& state) {
    MenuCanvas canvas = Patterned();
    DrawerSession session(canvas);
    session.mark.fixed = {1, 1, 60, 40};
    session.mark.mode = BlockMark::Mode::Fixed;
    for (auto _ : state) {
        session.state.EditColumn = 2;
        ActOnSessionKey(session, PcKey{kScanAltZ, true});
        session.state.EditColumn = 1;
        ActOnSessionKey(session, PcKey{kScanAltZ, true});
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2));
}
BENCHMARK(MoveABlock)->Unit(benchmark::kMicrosecond);

// 100 lines in colours that change at two cells of three, as shaded art
// does: 67 KB.
std::string ShadedArt() {
    MenuCanvas canvas;
    for (int line = 1; line <= kCanvasLines; ++line)
        for (int column = 1; column <= kCanvasColumns; ++column)
            canvas.At(column, line) = {static_cast<uint8_t>(0xB0 + (column + line) % 4),
                                       static_cast<uint8_t>((column * 2 / 3 + line) % 128)};
    return AnsiArtFile(canvas, kCanvasLines, {"Bench", "", ""}, {}, "20261225");
}

void ImportShadedArt(benchmark::State& state) {
    const std::string file = ShadedArt();
    for (auto _ : state) benchmark::DoNotOptimize(ImportArt(file, 25));
    state.counters["file bytes"] = static_cast<double>(file.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(ImportShadedArt)->Unit(benchmark::kMicrosecond);

}  // namespace
