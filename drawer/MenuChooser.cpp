#include "drawer/MenuChooser.h"

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "text/TextHelpers.h"

namespace {

constexpr int kColumns = 4;
constexpr int kColumnStart[kColumns] = {3, 22, 41, 60};
// A name is cut to its column, one blank short of the next.
constexpr int kNameWidth = 18;
constexpr int kFrameColour = 13, kBackground = 5;

// Each file's entries in a colour of their own.
int ColourOf(MenuSource source) {
    switch (source) {
        case MenuSource::Ext:
            return 14;
        case MenuSource::Train:
            return 11;
        case MenuSource::Txt:
            break;
    }
    return 15;
}

// The highlighted entry in full on the frame's bottom row: its whole name,
// and its file.
std::string Described(const MenuEntry& entry) {
    const std::string where = std::string(" in ") + MenuFileName(entry) + " ";
    return " " + ShownEntryName(entry, 76 - 1 - where.size()) + where;
}

struct Chooser {
    const std::vector<MenuEntry>& entries;
    int screenRows;
    int shownRows;   // rows inside the frame
    int topRow = 0;  // list row shown on screen row 2
    int highlight = 0;

    int Count() const { return static_cast<int>(entries.size()); }
    static int RowOf(int index) { return index / kColumns; }
    // From the first entry back to the last, and from the last on to the first.
    void Step(int by) { highlight = (highlight + by + Count()) % Count(); }
    // Whole rows up or down in the same column, stopping at its first and
    // last entries; a row down from a column that ends goes to the last entry.
    void StepRows(int rows) {
        const int target = highlight + rows * kColumns;
        const int lowestInColumn = highlight + (Count() - 1 - highlight) / kColumns * kColumns;
        if (target < 0)
            highlight %= kColumns;
        else if (target < Count())
            highlight = target;
        else if (lowestInColumn > highlight)
            highlight = lowestInColumn;
        else if (RowOf(Count() - 1) > RowOf(highlight))
            highlight = Count() - 1;
    }
    // The next entry whose name starts with the letter, in any case.
    void JumpTo(char letter) {
        for (int step = 1; step <= Count(); ++step) {
            const int index = (highlight + step) % Count();
            const std::string& name = entries[static_cast<size_t>(index)].Name;
            if (!name.empty() && LowerChar(name[0]) == LowerChar(letter)) {
                highlight = index;
                return;
            }
        }
    }

    // Scrolls by whole rows so that the highlight stays in view.
    void FollowHighlight() {
        const int row = RowOf(highlight);
        if (row < topRow) topRow = row;
        if (row >= topRow + shownRows) topRow = row - shownRows + 1;
    }

    void WriteName(int index) const {
        const int x = kColumnStart[index % kColumns];
        const int y = 2 + RowOf(index) - topRow;
        const MenuEntry& entry = entries[static_cast<size_t>(index)];
        const std::string name = ShownEntryName(entry, kNameWidth);
        Screen::SetColors(ColourOf(entry.EntrySource), kBackground);
        Screen::WriteAt(x, y, name + RepeatChar(kNameWidth - static_cast<int>(name.size()), ' '));
        if (index == highlight) {
            Screen::SetColors(15, 7);
            Screen::WriteAt(x, y, name);
        }
    }

    // Every slot of the shown rows: a name, or blanks where the list ends.
    void Draw() const {
        for (int row = topRow; row < topRow + shownRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int index = row * kColumns + column;
                if (index < Count()) {
                    WriteName(index);
                } else {
                    Screen::SetColors(15, kBackground);
                    Screen::WriteAt(kColumnStart[column], 2 + row - topRow, RepeatChar(kNameWidth, ' '));
                }
            }
        }
        Screen::SetColors(kFrameColour, kBackground);
        Screen::WriteAt(2, screenRows, RepeatChar(78, '\xCD'));
        const MenuEntry& entry = entries[static_cast<size_t>(highlight)];
        Screen::SetColors(ColourOf(entry.EntrySource), kBackground);
        Screen::WriteAt(3, screenRows, Described(entry));
    }

    // Every key but Enter and Esc.
    void Act(PcKey key) {
        if (!key.extended) {
            if (key.code > ' ' && key.code < 0x7F) JumpTo(static_cast<char>(key.code));
            return;
        }
        switch (key.code) {
            case kScanLeft:
                Step(-1);
                break;
            case kScanRight:
                Step(1);
                break;
            case kScanUp:
                StepRows(-1);
                break;
            case kScanDown:
                StepRows(1);
                break;
            case kScanPgUp:
                StepRows(-shownRows);
                break;
            case kScanPgDn:
                StepRows(shownRows);
                break;
            case kScanHome:
                highlight = 0;
                break;
            case kScanEnd:
                highlight = Count() - 1;
                break;
            default:
                break;
        }
    }
};

}  // namespace

std::string ShownEntryName(const MenuEntry& entry, size_t width) {
    const std::string number = entry.Occurrence > 0 ? " (" + std::to_string(entry.Occurrence + 1) + ")" : "";
    std::string name = entry.Name;
    if (name.find_first_not_of(' ') == std::string::npos) name = '"' + name + '"';
    return name.substr(0, width - number.size()) + number;
}

std::optional<MenuEntry> ChooseMenu(MenuFileCache& cache, const MenuFilePaths& files, int screenRows) {
    const std::vector<MenuEntry> entries = ReadMenuList(cache, files);
    if (entries.empty()) return std::nullopt;
    Screen::ShowCursor(false);
    Screen::SetColors(kFrameColour, kBackground);
    Screen::Box(1, 1, 80, screenRows, 4);
    Chooser chooser{entries, screenRows, screenRows - 2};
    for (;;) {
        chooser.FollowHighlight();
        chooser.Draw();
        const PcKey key = ReadPcKey();
        if (!key.extended && key.code == kKeyEnter) return entries[static_cast<size_t>(chooser.highlight)];
        if (!key.extended && key.code == kKeyEsc) return std::nullopt;
        chooser.Act(key);
    }
}
