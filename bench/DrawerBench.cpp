// Menu files as the drawer meets them: a generated file as large as LORD's
// own, and one of 16 MB. Each figure is the drawer's own path from the disk
// (the chooser's list, finding and drawing a section, a save), set beside
// libvterm reading the same bytes where there is a peer.
#include <benchmark/benchmark.h>
#include <vterm.h>

#include <sys/stat.h>
#include <time.h>

#include <random>
#include <string>
#include <vector>

#include "bench/SaveFloor.h"
#include "files/FileReplace.h"
#include "formats/menus/MenuFileDisk.h"
#include "saving/KeptVersions.h"
#include "saving/MenuFileSave.h"
#include "tests/support/TestDirectory.h"

namespace {

constexpr size_t kLordTxtSize = 207306;
constexpr size_t kLargeSize = 16 << 20;

// A drawing of the given height: runs of characters in changing colours.
MenuCanvas Drawing(std::mt19937& random, int lines) {
    MenuCanvas canvas;
    uint8_t attribute = 7;
    for (int line = 1; line <= lines; ++line)
        for (int column = 1; column <= kCanvasColumns; ++column) {
            if (random() % 5 == 0) attribute = static_cast<uint8_t>(random() % 128);
            canvas.At(column, line) = {static_cast<uint8_t>(' ' + random() % 64), attribute};
        }
    return canvas;
}

// Sections named MENU1, MENU2, ... until the file has the given size, two
// in three of them ANSI, the rest colour codes.
std::string GeneratedMenuFile(size_t size) {
    std::mt19937 random(407);
    std::string file;
    for (int section = 1; file.size() < size; ++section) {
        const MenuCanvas canvas = Drawing(random, 10 + section % 15);
        file += "@#MENU" + std::to_string(section) + "\r\n";
        file += section % 3 ? AnsiBody(canvas, 24) : ColourCodeBody(canvas, 24);
        file += "\r\n";
    }
    return file.substr(0, size) + "\r\n@#\r\n";
}

// A LORD directory holding the file as LORDTXT.DAT.
struct MenuDirectory {
    explicit MenuDirectory(size_t size) : text(GeneratedMenuFile(size)) {
        dir.Write("LORDTXT.DAT", {text.begin(), text.end()});
        files = {dir / "LORDTXT.DAT", dir / "LORDEXT.DAT", dir / "TRAINTXT.DAT"};
        MenuFileCache cache;
        entries = ReadMenuList(cache, files);
    }
    // The last section: the file is searched through to find it.
    const MenuEntry& Last() const { return entries.back(); }
    std::string_view BodyOf(const MenuEntry& entry) const {
        const MenuFileIndex index = IndexMenuFile(text);
        const MenuSection& section = *FindSection(index, entry.Name, entry.Occurrence);
        return std::string_view(text).substr(section.Body, section.End - section.Body);
    }
    TestDirectory dir;
    std::string text;
    MenuFilePaths files;
    std::vector<MenuEntry> entries;
    mutable int saves = 0;
};

const MenuDirectory& LordSized() {
    static const MenuDirectory directory(kLordTxtSize);
    return directory;
}

const MenuDirectory& Large() {
    static const MenuDirectory directory(kLargeSize);
    return directory;
}

// libvterm's screen reading bytes as 8-bit characters, as the loader takes them.
void VtermReads(benchmark::State& state, std::string_view bytes) {
    VTerm* vt = vterm_new(25, 80);
    vterm_set_utf8(vt, 0);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    for (auto _ : state) {
        vterm_input_write(vt, bytes.data(), bytes.size());
        vterm_screen_flush_damage(screen);
    }
    vterm_free(vt);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Chooser Enter to canvas as the drawer does it: the file looked at on the
// disk (read and indexed only the first time, or when it changed), the
// section found, its body drawn. With cold, the file is read every time.
void LoadOneMenu(benchmark::State& state, const MenuDirectory& directory, bool cold = false) {
    MenuCanvas canvas;
    MenuFileCache warm;
    for (auto _ : state) {
        MenuFileCache fresh;
        LoaderState loader;
        benchmark::DoNotOptimize(LoadMenu(canvas, loader, cold ? fresh : warm, directory.files, directory.Last()));
    }
    state.counters["section bytes"] = static_cast<double>(directory.BodyOf(directory.Last()).size());
}

void LoadOneMenu(benchmark::State& state) { LoadOneMenu(state, LordSized()); }
BENCHMARK(LoadOneMenu)->Unit(benchmark::kMicrosecond);

void LoadOneMenuFileRead(benchmark::State& state) { LoadOneMenu(state, LordSized(), true); }
BENCHMARK(LoadOneMenuFileRead)->Unit(benchmark::kMicrosecond);

void VtermReadsThatMenu(benchmark::State& state) { VtermReads(state, LordSized().BodyOf(LordSized().Last())); }
BENCHMARK(VtermReadsThatMenu)->Unit(benchmark::kMicrosecond);

// Every section in turn, each as the drawer loads it.
void LoadEveryMenu(benchmark::State& state) {
    const MenuDirectory& directory = LordSized();
    MenuCanvas canvas;
    MenuFileCache cache;
    for (auto _ : state) {
        for (const MenuEntry& entry : directory.entries) {
            LoaderState loader;
            benchmark::DoNotOptimize(LoadMenu(canvas, loader, cache, directory.files, entry));
        }
    }
    state.counters["sections"] = static_cast<double>(directory.entries.size());
}
BENCHMARK(LoadEveryMenu)->Unit(benchmark::kMillisecond);

void VtermReadsTheFile(benchmark::State& state) { VtermReads(state, LordSized().text); }
BENCHMARK(VtermReadsTheFile)->Unit(benchmark::kMillisecond);

void RewriteFile(benchmark::State& state) {
    const auto format = static_cast<SaveFormat>(state.range(0));
    const std::string& text = LordSized().text;
    MenuCanvas canvas;
    LoaderState loader;
    LoadMenuText(canvas, loader, text, "MENU2");
    for (auto _ : state) benchmark::DoNotOptimize(RewrittenMenuFile(text, "MENU2", format, canvas, 24));
}
BENCHMARK(RewriteFile)
    ->Arg(static_cast<int>(SaveFormat::ColourCodes))
    ->Arg(static_cast<int>(SaveFormat::Ansi))
    ->Unit(benchmark::kMicrosecond);

// A save as the drawer makes it, through the save pipeline: the file read
// once and compared with what was loaded, its version kept, the section
// rewritten into it, replaced on disk and flushed, and the file as written
// indexed for the next load. Each save draws the other of two canvases, so
// every one writes. The floor does the same durable steps by hand
// (bench/SaveFloor.h) with the same bytes.
struct SaveRound {
    explicit SaveRound(const MenuDirectory& directory) : directory(directory) {
        for (int i = 0; i < 2; ++i) {
            std::mt19937 random(36 + i);
            bodies[i] = AnsiBody(Drawing(random, 20 + i), 24);
        }
        MenuFileCache cache;
        current = cache.Read(directory.files.Txt);
    }
    // The file's saves alternate across every round on it: the next body is never the one it holds.
    const std::string& Next() { return bodies[++directory.saves % 2]; }
    const MenuDirectory& directory;
    std::string bodies[2];
    SharedMenuFile current;
};

void CpuCounter(benchmark::State& state, double cpuSeconds) {
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3 / static_cast<double>(state.iterations()));
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

SaveDecisions BenchDecisions(benchmark::State& state) {
    SaveDecisions decisions;
    decisions.writeWhenGone = [] { return false; };
    decisions.changedFile = [] { return ChangedFileChoice::BackToTool; };
    decisions.conflicts = [](std::vector<MergedRecord>&) {};
    decisions.versionNotKept = [&state](const std::string& why) { state.SkipWithError(why.c_str()); };
    return decisions;
}

void SaveMenu(benchmark::State& state, const MenuDirectory& directory) {
    SaveRound round(directory);
    const MenuEntry& entry = directory.Last();
    const StateFolder editor = directory.dir.AsStateFolder();
    const SaveDecisions decisions = BenchDecisions(state);
    const double cpu = CpuSeconds();
    for (auto _ : state) {
        SharedMenuFile written;
        const SaveJob job =
            MenuSectionSaveJob(editor, directory.files.Txt, entry, round.current, {}, round.Next(), written);
        const SaveResult result = SaveFile(editor, job, decisions);
        if (result != SaveResult::Saved || !written) {
            state.SkipWithError("not saved");
            break;
        }
        round.current = std::move(written);
    }
    CpuCounter(state, CpuSeconds() - cpu);
}

void FloorSave(benchmark::State& state, const MenuDirectory& directory, FloorVersion version) {
    SaveRound round(directory);
    const MenuEntry& entry = directory.Last();
    const std::string versions = directory.dir / "floor-versions";
    mkdir(versions.c_str(), 0700);
    const double cpu = CpuSeconds();
    for (auto _ : state) {
        const std::string& body = round.Next();
        std::vector<uint8_t> made;
        const auto next = [&](const std::vector<uint8_t>& old) {
            if (old != round.current->Bytes()) state.SkipWithError("the file changed");
            made =
                RewrittenMenuBytes(round.current->Text(), round.current->Index(), entry.Name, entry.Occurrence, body);
            return made;
        };
        if (!FloorSave(directory.files.Txt, versions, version, next)) {
            state.SkipWithError("the floor failed");
            break;
        }
        round.current = std::make_shared<const MenuFileSnapshot>(std::move(made));
    }
    CpuCounter(state, CpuSeconds() - cpu);
}

// Ten saves of a fresh copy of the file, each drawing one more section
// anew: the versions they keep against the file's size, then the newest
// put back, as `restore` does, against a save.
void TenVersions(benchmark::State& state, const MenuDirectory& directory) {
    TestDirectory dir;
    dir.Write("LORDTXT.DAT", {directory.text.begin(), directory.text.end()});
    const std::string path = dir / "LORDTXT.DAT";
    const StateFolder editor = dir.AsStateFolder();
    const SaveDecisions decisions = BenchDecisions(state);
    MenuFileCache cache;
    std::mt19937 random(10);
    for (size_t i = 0; i < 10; ++i) {
        const MenuEntry& entry = directory.entries[i];
        SharedMenuFile written;
        const SaveJob job =
            MenuSectionSaveJob(editor, path, entry, cache.Read(path), {}, AnsiBody(Drawing(random, 20), 24), written);
        if (SaveFile(editor, job, decisions) != SaveResult::Saved) return state.SkipWithError("not saved");
    }
    const VersionList versions = ListVersions(editor, "LORDTXT.DAT");
    size_t stored = 0;
    for (const KeptVersion& version : versions.kept) stored += version.stored;
    const double cpu = CpuSeconds();
    for (auto _ : state) RestoreVersion(editor, versions.kept.back(), path);
    CpuCounter(state, CpuSeconds() - cpu);
    state.counters["versions"] = static_cast<double>(versions.kept.size());
    state.counters["versions_to_file"] = static_cast<double>(stored) / static_cast<double>(directory.text.size());
}

void WriteOnly(benchmark::State& state, const MenuDirectory& directory) {
    const std::vector<uint8_t> bytes(directory.text.begin(), directory.text.end());
    const StateFolder editor = directory.dir.AsStateFolder();
    for (auto _ : state) ReplaceFile(editor, directory.files.Txt, bytes);
}

void SaveMenu(benchmark::State& state) { SaveMenu(state, LordSized()); }
BENCHMARK(SaveMenu)->Unit(benchmark::kMillisecond);
void SaveMenuFloor(benchmark::State& state) { FloorSave(state, LordSized(), FloorVersion::Stored); }
BENCHMARK(SaveMenuFloor)->Unit(benchmark::kMillisecond);
void SaveMenuFloorCopying(benchmark::State& state) { FloorSave(state, LordSized(), FloorVersion::Copied); }
BENCHMARK(SaveMenuFloorCopying)->Unit(benchmark::kMillisecond);
void RestoreMenuFile(benchmark::State& state) { TenVersions(state, LordSized()); }
BENCHMARK(RestoreMenuFile)->Unit(benchmark::kMillisecond);

// The 16 MB file: the chooser's list, a load and a save, and the disk's
// own share of the save.
void LargeFileList(benchmark::State& state) {
    MenuFileCache cache;
    for (auto _ : state) benchmark::DoNotOptimize(ReadMenuList(cache, Large().files));
    state.counters["sections"] = static_cast<double>(Large().entries.size());
}
BENCHMARK(LargeFileList)->Unit(benchmark::kMillisecond);

void LargeFileLoad(benchmark::State& state) { LoadOneMenu(state, Large()); }
BENCHMARK(LargeFileLoad)->Unit(benchmark::kMillisecond);

void LargeFileLoadFileRead(benchmark::State& state) { LoadOneMenu(state, Large(), true); }
BENCHMARK(LargeFileLoadFileRead)->Unit(benchmark::kMillisecond);

void LargeFileSave(benchmark::State& state) { SaveMenu(state, Large()); }
BENCHMARK(LargeFileSave)->Unit(benchmark::kMillisecond);
void LargeFileSaveFloor(benchmark::State& state) { FloorSave(state, Large(), FloorVersion::Stored); }
BENCHMARK(LargeFileSaveFloor)->Unit(benchmark::kMillisecond);
void LargeFileSaveFloorCopying(benchmark::State& state) { FloorSave(state, Large(), FloorVersion::Copied); }
BENCHMARK(LargeFileSaveFloorCopying)->Unit(benchmark::kMillisecond);
void RestoreLargeFile(benchmark::State& state) { TenVersions(state, Large()); }
BENCHMARK(RestoreLargeFile)->Unit(benchmark::kMillisecond);

void LargeFileWriteOnly(benchmark::State& state) { WriteOnly(state, Large()); }
BENCHMARK(LargeFileWriteOnly)->Unit(benchmark::kMillisecond);

}  // namespace
