/*
 * Turns the drawer's canvas into bytes that can outlive the program, and back again. While editing
 * goes on, Follow hands over the section as loaded together with the canvas, or drops both once
 * nothing differs. At a later start KeptSectionOffer words the question, and ApplyKeptSectionEdits
 * rebuilds a loaded menu from those bytes and passes it to the ordinary save.
 */
#include "drawer/KeptSection.h"

#include <memory>
#include <vector>

#include "console/Screen.h"
#include "drawer/MenuChooser.h"
#include "widgets/ProblemBox.h"

namespace {

constexpr size_t kCanvasBytes = sizeof(CanvasCell) * kCanvasColumns * kCanvasLines;
// A section's name as the offer shows it.
constexpr size_t kNameShown = 16;

std::vector<uint8_t> CanvasBytes(const MenuCanvas& canvas) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kCanvasBytes);
    for (int line = 1; line <= kCanvasLines; ++line)
        for (const CanvasCell& cell : canvas.Line(line)) {
            bytes.push_back(cell.Character);
            bytes.push_back(cell.Attribute);
        }
    return bytes;
}

// Reads cells in the order CanvasBytes writes them: line by line, character before attribute. The
// size check comes first because the loop indexes without looking at the end.
std::optional<MenuCanvas> CanvasFrom(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != kCanvasBytes) return std::nullopt;
    MenuCanvas canvas;
    size_t at = 0;
    for (int line = 1; line <= kCanvasLines; ++line)
        for (CanvasCell& cell : canvas.Line(line)) {
            cell = {bytes[at], bytes[at + 1]};
            at += 2;
        }
    return canvas;
}

}  // namespace

void SectionEditsHolder::Follow(const LoadedMenu& menu, const MenuCanvas& canvas, const MenuCanvas& saved) {
    if (menu.Entry.Name.empty() || canvas == saved) {
        PendingEdits::Drop();
        held_.reset();
        return;
    }
    // Another snapshot or entry means another section text. Clearing held_ forces a new hold even
    // if the canvas itself is the same as the one held last.
    if (read_ != menu.Read || entry_ != menu.Entry) {
        section_ = menu.SectionAsRead();
        read_ = menu.Read;
        entry_ = menu.Entry;
        held_.reset();
    }
    // A key that only moves the cursor ends here, without copying the canvas into bytes again.
    if (held_ == canvas) return;
    PendingEdits::Hold(state_, {MenuFileName(entry_), std::vector<uint8_t>(section_.begin(), section_.end()),
                                CanvasBytes(canvas), entry_.Name, entry_.Occurrence});
    held_ = canvas;
}

KeptEditsOffer KeptSectionOffer(const UnsavedEdits& edits) {
    // An unknown file name still gets an offer, worded as if for Txt; ApplyKeptSectionEdits then
    // refuses it.
    const MenuEntry entry{edits.part, MenuSourceNamed(edits.file).value_or(MenuSource::Txt), edits.place};
    return {"Edits of " + ShownEntryName(entry, kNameShown) + " in " + edits.file + " that were not saved",
            "were kept when the program was ended.", "Save them, as Alt-S in the drawer does", "Discard them"};
}

bool ApplyKeptSectionEdits(const StateFolder& state, const UnsavedEdits& edits) {
    const std::optional<MenuSource> source = MenuSourceNamed(edits.file);
    const std::optional<MenuCanvas> canvas = CanvasFrom(edits.mine);
    if (!source || !canvas || edits.part.empty()) {
        ProblemBox("The edits kept for " + edits.file + " are damaged:", "they cannot be saved.");
        // True, although nothing was saved: damaged edits would fail the same way at every start.
        return true;
    }
    LoadedMenu menu;
    menu.Entry = {edits.part, *source, edits.place};
    // The snapshot is empty because the section as loaded travels in KeptSection instead.
    menu.Read = std::make_shared<const MenuFileSnapshot>(std::vector<uint8_t>{});
    menu.KeptSection.emplace(edits.read.begin(), edits.read.end());
    // Whether the section as loaded went on below the canvas, as its load found.
    MenuCanvas loaded;
    LoaderState loader;
    loader.ScreenRows = Screen::Rows();
    LoadMenuText(loaded, loader, *menu.KeptSection, menu.Entry.Name);
    menu.LinesDropped = loader.LinesDropped;
    const SaveOutcome outcome = SaveMenu(state, LordMenuFiles(), menu, *canvas, Screen::Rows());
    // Keeping the version on disk settles the matter as much as saving does; other outcomes leave
    // the edits pending.
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::KeptTheirs;
}
