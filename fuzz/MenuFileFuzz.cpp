// LORDTXT.DAT of any bytes: the chooser's list builds, a section loads onto
// the canvas exactly when its header is there, and the rewrite with any
// canvas in either encoding keeps the file's shape: every other section
// still loads as before and in its order, the saved one comes last and
// loads, and the trailer closes the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/menus/MenuCanvas.h"
#include "formats/menus/MenuFileText.h"
#include "formats/menus/MenuLoader.h"
#include "formats/menus/MenuSaver.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "menu file";

struct Loaded {
    bool found = false;
    MenuCanvas canvas;
};

Loaded Load(std::string_view file, std::string_view name, int screenRows) {
    Loaded loaded;
    LoaderState state;
    state.ScreenRows = screenRows;
    loaded.found = LoadMenuText(loaded.canvas, state, file, name);
    FuzzCheck(state.Column >= 1 && state.Column <= kCanvasColumns && state.Line >= 1 && state.Line <= kBelowCanvas,
              kTarget, "the loader's position left the canvas");
    return loaded;
}

bool HasHeaderLine(std::string_view file, const std::string& header) {
    const std::vector<MenuFileLine> lines = MenuFileLines(file);
    return std::any_of(lines.begin(), lines.end(), [&](const MenuFileLine& l) { return l.Text == header; });
}

// A bare "@#" line with more lines behind it. It ends the section above it
// for the loader, and the rewrite drops every bare "@#" (the old trailer
// among them), so what followed it joins that section. LORD's own files
// have one only as their last line.
bool BareMarkInside(std::string_view file) {
    const std::vector<MenuFileLine> lines = MenuFileLines(file);
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].Text == kHeaderMark) return true;
    return false;
}

// Cells the drawer can put on a canvas: anything but the bytes that end a
// line or the file.
void Draw(FuzzedDataProvider& in, MenuCanvas& canvas) {
    const int edits = in.ConsumeIntegralInRange(0, 200);
    for (int i = 0; i < edits && in.remaining_bytes() > 0; ++i) {
        CanvasCell& cell =
            canvas.At(in.ConsumeIntegralInRange(1, kCanvasColumns), in.ConsumeIntegralInRange(1, kCanvasLines));
        cell.Character = in.ConsumeIntegral<uint8_t>();
        if (cell.Character == '\r' || cell.Character == '\n' || cell.Character == static_cast<uint8_t>(kEndOfFile))
            cell.Character = ' ';
        cell.Attribute = in.ConsumeIntegral<uint8_t>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The texts from the front, each ended by a backslash and another byte;
    // the numbers from the back; what is left draws on the canvas.
    FuzzedDataProvider in(data, size);
    const std::string file = in.ConsumeRandomLengthString(size);
    const std::string ext = in.ConsumeRandomLengthString(size);
    const std::string other = in.ConsumeRandomLengthString(size);
    const SaveFormat format = in.ConsumeBool() ? SaveFormat::ColourCodes : SaveFormat::Ansi;
    const int lastLine = in.ConsumeIntegralInRange(-2, kCanvasLines + 5);
    const int screenRows = in.ConsumeIntegralInRange(25, 50);
    const bool pickListed = in.ConsumeBool();
    const size_t pick = in.ConsumeIntegral<uint8_t>();

    const std::vector<MenuEntry> list = BuildMenuList(file, ext);
    const std::vector<std::string> names = SectionNames(file);
    FuzzCheck(list.size() == names.size() + SectionNames(ext).size(), kTarget, "the list is not every section");
    const std::string name = pickListed && !names.empty() ? names[pick % names.size()] : other;
    // The drawer saves only a loaded menu, whose name a header can hold.
    if (name.empty() || name.find_first_of("\r\n\x1a") != std::string::npos) return 0;
    const std::string header = HeaderFor(name);

    Loaded loaded = Load(file, name, screenRows);
    FuzzCheck(loaded.found == HasHeaderLine(file, header), kTarget, "found without its header, or not found with it");
    Draw(in, loaded.canvas);
    const std::string rewritten = RewrittenMenuFile(file, name, format, loaded.canvas, lastLine);

    FuzzCheck(rewritten.ends_with(kTrailerLine), kTarget, "no trailer at the end");
    std::vector<std::string> kept;
    for (const std::string& n : names)
        if ("@#" + n != header) kept.push_back(n);
    std::vector<std::string> expected = kept;
    expected.push_back(header.substr(kHeaderMark.size()));
    FuzzCheck(SectionNames(rewritten) == expected, kTarget, "sections lost, gained or moved");
    for (const std::string& n : kept) {
        if (HeaderFor(n) == header) continue;  // "@#Main" is kept, but loading "Main" finds the saved "@#MAIN"
        const Loaded before = Load(file, n, screenRows), after = Load(rewritten, n, screenRows);
        FuzzCheck(before.found == after.found, kTarget, "another section lost or found");
        FuzzCheck(before.canvas == after.canvas || BareMarkInside(file), kTarget, "another section changed");
    }
    FuzzCheck(Load(rewritten, name, screenRows).found, kTarget, "the saved section is not found");
    return 0;
}
