// Loading and saving the menus of a menu file as large as LORD's own; the
// loader against libvterm reading the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <vterm.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "formats/menus/MenuFileDisk.h"

namespace {

constexpr size_t kLordTxtSize = 207306;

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

// Sections named MENU1, MENU2, ... until the file is as large as LORD's,
// two in three of them ANSI, the rest colour codes.
std::string GeneratedMenuFile() {
    std::mt19937 random(407);
    std::string file;
    for (int section = 1; file.size() < kLordTxtSize; ++section) {
        const MenuCanvas canvas = Drawing(random, 10 + section % 15);
        file += "@#MENU" + std::to_string(section) + "\r\n";
        file += section % 3 ? AnsiBody(canvas, 24) : ColourCodeBody(canvas, 24);
        file += "\r\n";
    }
    return file.substr(0, kLordTxtSize) + "\r\n@#\r\n";
}

const std::string& MenuFileText() {
    static const std::string file = GeneratedMenuFile();
    return file;
}

// The last section: the loader reads past every other one to find it.
std::string LastSectionName() { return SectionNames(MenuFileText()).back(); }

void LoadLastMenu(benchmark::State& state) {
    const std::string name = LastSectionName();
    MenuCanvas canvas;
    for (auto _ : state) {
        LoaderState loader;
        benchmark::DoNotOptimize(LoadMenuText(canvas, loader, MenuFileText(), name));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MenuFileText().size()));
}
BENCHMARK(LoadLastMenu)->Unit(benchmark::kMicrosecond);

// Every section loaded in turn, each found from the top of the file as the
// drawer finds it: the whole file drawn once, its headers read many times.
void LoadEveryMenu(benchmark::State& state) {
    const std::vector<std::string> names = SectionNames(MenuFileText());
    MenuCanvas canvas;
    for (auto _ : state) {
        for (const std::string& name : names) {
            LoaderState loader;
            benchmark::DoNotOptimize(LoadMenuText(canvas, loader, MenuFileText(), name));
        }
    }
    state.counters["sections"] = static_cast<double>(names.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MenuFileText().size()));
}
BENCHMARK(LoadEveryMenu)->Unit(benchmark::kMillisecond);

// Every section's body drawn, found beforehand: the bytes libvterm reads
// below, drawn once each.
void DrawEveryMenuBody(benchmark::State& state) {
    std::vector<std::string_view> bodies;
    const std::string_view text = MenuFileText();
    for (const MenuSection& section : IndexMenuFile(text).Sections)
        bodies.push_back(text.substr(section.Body, section.End - section.Body));
    MenuCanvas canvas;
    for (auto _ : state) {
        for (std::string_view body : bodies) {
            LoaderState loader;
            canvas.Clear();
            LoadBody(canvas, loader, body);
            FinishBody(canvas, loader);
        }
    }
    benchmark::DoNotOptimize(canvas);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MenuFileText().size()));
}
BENCHMARK(DrawEveryMenuBody)->Unit(benchmark::kMillisecond);

// The same bytes through a terminal emulator's screen, 8-bit characters as
// the loader takes them.
void VtermReadsTheFile(benchmark::State& state) {
    VTerm* vt = vterm_new(25, 80);
    vterm_set_utf8(vt, 0);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    for (auto _ : state) {
        vterm_input_write(vt, MenuFileText().data(), MenuFileText().size());
        vterm_screen_flush_damage(screen);
    }
    vterm_free(vt);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MenuFileText().size()));
}
BENCHMARK(VtermReadsTheFile)->Unit(benchmark::kMillisecond);

void RewriteFile(benchmark::State& state) {
    const auto format = static_cast<SaveFormat>(state.range(0));
    MenuCanvas canvas;
    LoaderState loader;
    LoadMenuText(canvas, loader, MenuFileText(), "MENU2");
    for (auto _ : state) benchmark::DoNotOptimize(RewrittenMenuFile(MenuFileText(), "MENU2", format, canvas, 24));
}
BENCHMARK(RewriteFile)
    ->Arg(static_cast<int>(SaveFormat::ColourCodes))
    ->Arg(static_cast<int>(SaveFormat::Ansi))
    ->Unit(benchmark::kMicrosecond);

// What the sysop waits for: reading the file and loading, or rewriting it on disk.
void LoadAndSaveOnDisk(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vex-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    const MenuFilePaths files{dir / "LORDTXT.DAT", dir / "LORDEXT.DAT", dir / "LORDTXT.DXT"};
    std::ofstream(files.Txt, std::ios::binary) << MenuFileText();
    const MenuEntry entry{LastSectionName(), MenuSource::Txt};
    MenuCanvas canvas;
    for (auto _ : state) {
        LoaderState loader;
        LoadMenu(canvas, loader, files, entry);
        const std::vector<uint8_t> now = ReadMenuFile(files, entry);
        WriteMenuSection(files, entry, AsText(now), IndexMenuFile(AsText(now)), AnsiBody(canvas, 24));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(LoadAndSaveOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace
