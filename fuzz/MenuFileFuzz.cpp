// LORDTXT.DAT of any bytes: the chooser's list builds, a section loads onto
// the canvas exactly when its header is there, and the rewrite with any
// canvas in either encoding keeps the file's shape: every other section
// still loads as before and in its order, the saved one keeps its place (or
// comes last when it was not there) and loads back as drawn where the save
// says it will, and the trailer closes the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/menus/MenuCanvas.h"
#include "formats/menus/MenuFileText.h"
#include "formats/menus/MenuLoader.h"
#include "formats/menus/MenuSaveChecks.h"
#include "formats/menus/MenuSaver.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "menu file";

struct Loaded {
    bool found = false;
    MenuCanvas canvas;
};

Loaded Load(std::string_view file, std::string_view name, int occurrence, int screenRows) {
    Loaded loaded;
    LoaderState state;
    state.ScreenRows = screenRows;
    loaded.found = LoadMenuText(loaded.canvas, state, file, name, occurrence);
    FuzzCheck(state.Column >= 1 && state.Column <= kCanvasColumns && state.Line >= 1, kTarget,
              "the loader's position left the canvas");
    return loaded;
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

// Where the save says nothing, every cell of the saved lines comes back as
// drawn, in either format.
bool LoadsBackAsDrawn(const MenuCanvas& drawn, const MenuCanvas& back, int lastLine) {
    for (int line = 1; line <= ClampedLastLine(lastLine); ++line)
        for (int column = 1; column <= kCanvasColumns; ++column)
            if (back.At(column, line) != drawn.At(column, line)) return false;
    return true;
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
    const std::vector<MenuEntry> listed = BuildMenuList(file, "");
    FuzzCheck(list.size() == listed.size() + BuildMenuList(ext, "").size(), kTarget, "the list is not every section");
    const MenuEntry entry = pickListed && !listed.empty() ? listed[pick % listed.size()] : MenuEntry{other};
    // The drawer saves only a loaded menu, whose name a header can hold.
    if (entry.Name.empty() || entry.Name.find_first_of("\r\n\x1a") != std::string::npos) return 0;

    const MenuFileIndex index = IndexMenuFile(file);
    const MenuSection* section = FindSection(index, entry.Name, entry.Occurrence);
    Loaded loaded = Load(file, entry.Name, entry.Occurrence, screenRows);
    FuzzCheck(loaded.found == (section != nullptr), kTarget, "found without its header, or not found with it");
    Draw(in, loaded.canvas);
    const std::string rewritten =
        RewrittenMenuFile(file, entry.Name, format, loaded.canvas, lastLine, entry.Occurrence);

    FuzzCheck(rewritten.ends_with(kTrailerLine), kTarget, "no trailer at the end");
    std::vector<MenuEntry> expected = listed;
    if (section == nullptr) expected.push_back(entry);
    FuzzCheck(BuildMenuList(rewritten, "") == expected, kTarget, "sections lost, gained or moved");
    for (const MenuEntry& kept : listed) {
        if (SameName(kept.Name, entry.Name) && kept.Occurrence == entry.Occurrence) continue;
        const Loaded before = Load(file, kept.Name, kept.Occurrence, screenRows);
        const Loaded after = Load(rewritten, kept.Name, kept.Occurrence, screenRows);
        FuzzCheck(before.found && after.found, kTarget, "another section lost");
        FuzzCheck(before.canvas == after.canvas, kTarget, "another section changed");
    }
    const Loaded back = Load(rewritten, entry.Name, entry.Occurrence, screenRows);
    FuzzCheck(back.found, kTarget, "the saved section is not found");
    if (!ProblemsLoadingBack(loaded.canvas, format, lastLine).Any())
        FuzzCheck(LoadsBackAsDrawn(loaded.canvas, back.canvas, lastLine), kTarget,
                  "the saved section does not load back as drawn");
    return 0;
}
