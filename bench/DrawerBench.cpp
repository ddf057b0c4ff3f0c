// Menu files as the drawer meets them: a generated file as large as LORD's
// own, and one of 16 MB. Each figure is the drawer's own path from the disk
// (the chooser's list, finding and drawing a section, a save), set beside
// libvterm reading the same bytes where there is a peer.
#include <benchmark/benchmark.h>
#include <vterm.h>

#include <random>
#include <string>
#include <vector>

#include "files/FileReplace.h"
#include "formats/menus/MenuFileDisk.h"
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

// A save as the drawer makes it: the file read once and compared with what
// was loaded, its end-of-file mark checked, rewritten around the section,
// and replaced on disk (flushed). WriteOnly is the replacing alone.
void SaveMenu(benchmark::State& state, const MenuDirectory& directory) {
    const MenuEntry& entry = directory.Last();
    MenuCanvas canvas;
    LoaderState loader;
    MenuFileCache cache;
    SharedMenuFile read = LoadMenu(canvas, loader, cache, directory.files, entry).file;
    const StateFolder editor = directory.dir.AsStateFolder();
    for (auto _ : state) {
        std::vector<uint8_t> now = ReadMenuFile(directory.files, entry);
        if (now != read->Bytes()) state.SkipWithError("the file changed");
        benchmark::DoNotOptimize(read->Index().SectionsBehindEnd);
        read = WriteMenuSection(editor, directory.files, entry, *read, AnsiBody(canvas, 24));
    }
}

void WriteOnly(benchmark::State& state, const MenuDirectory& directory) {
    const std::vector<uint8_t> bytes(directory.text.begin(), directory.text.end());
    const StateFolder editor = directory.dir.AsStateFolder();
    for (auto _ : state) ReplaceFile(editor, directory.files.Txt, bytes);
}

void SaveMenu(benchmark::State& state) { SaveMenu(state, LordSized()); }
BENCHMARK(SaveMenu)->Unit(benchmark::kMillisecond);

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

void LargeFileWriteOnly(benchmark::State& state) { WriteOnly(state, Large()); }
BENCHMARK(LargeFileWriteOnly)->Unit(benchmark::kMillisecond);

}  // namespace
