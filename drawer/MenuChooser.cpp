#include "drawer/MenuChooser.h"

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"

namespace {

constexpr int kColumns = 4;
constexpr int kColumnStart[kColumns] = {3, 22, 41, 60};
// A name is cut to its column, one blank short of the next.
constexpr int kNameWidth = 18;

struct Chooser {
    const std::vector<MenuEntry>& entries;
    int shownRows;   // rows inside the frame
    int topRow = 0;  // list row shown on screen row 2
    int highlight = 0;

    int Count() const { return static_cast<int>(entries.size()); }
    static int RowOf(int index) { return index / kColumns; }
    // From the first entry back to the last, and from the last on to the first.
    void Step(int by) { highlight = (highlight + by + Count()) % Count(); }

    // Scrolls by whole rows so that the highlight stays in view.
    void FollowHighlight() {
        const int row = RowOf(highlight);
        if (row < topRow) topRow = row;
        if (row >= topRow + shownRows) topRow = row - shownRows + 1;
    }

    void WriteName(int index) const {
        const int x = kColumnStart[index % kColumns];
        const int y = 2 + RowOf(index) - topRow;
        std::string name = entries[static_cast<size_t>(index)].Name.substr(0, kNameWidth);
        Screen::SetColors(15, 5);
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
                    Screen::SetColors(15, 5);
                    Screen::WriteAt(kColumnStart[column], 2 + row - topRow, RepeatChar(kNameWidth, ' '));
                }
            }
        }
    }
};

}  // namespace

std::optional<MenuEntry> ChooseMenu(const MenuFilePaths& files, int screenRows) {
    const std::vector<MenuEntry> entries = ReadMenuList(files);
    if (entries.empty()) return std::nullopt;
    Screen::ShowCursor(false);
    Screen::SetColors(13, 5);
    Screen::Box(1, 1, 80, screenRows, 4);
    Chooser chooser{entries, screenRows - 2};
    for (;;) {
        chooser.FollowHighlight();
        chooser.Draw();
        const PcKey key = ReadPcKey();
        if (key.extended) {
            if (key.code == kScanLeft) chooser.Step(-1);
            if (key.code == kScanRight) chooser.Step(1);
        } else if (key.code == kKeyEnter) {
            return entries[static_cast<size_t>(chooser.highlight)];
        } else if (key.code == kKeyEsc) {
            return std::nullopt;
        }
    }
}
