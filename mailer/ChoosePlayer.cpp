#include "mailer/ChoosePlayer.h"

#include <algorithm>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "mailer/RenderLine.h"

namespace {

constexpr int kBarWidth = 20;

// The selected entry, its row in the box and the entries shown.
struct ListView {
    int selection = 1;
    int windowRow = 1;
    int first = 1;
    int last = 1;
    int count = 0;
    int visible = 0;

    void Up() {
        if (selection <= 1) return;
        --selection;
        if (--windowRow == 0) {
            --first;
            --last;
            windowRow = 1;
        }
    }
    void Down() {
        if (selection >= count) return;
        ++selection;
        if (++windowRow > visible) {
            ++first;
            ++last;
            windowRow = visible;
        }
    }
};

void Draw(const ListView& view, const std::vector<std::string>& names, int rows) {
    Screen::SetColor(7);
    PageFill(27, 2, 53, rows - 1, ' ');
    for (int entry = view.first; entry <= view.last; ++entry)
        RenderLine(29, entry - view.first + 2, "`7" + names[static_cast<size_t>(entry - 1)]);
    const std::string& selected = names[static_cast<size_t>(view.selection - 1)];
    const int shown = static_cast<int>(StripCodes(selected).size());
    Screen::SetColors(11, 3);
    RenderLine(29, view.windowRow + 1, "`!" + selected + RepeatChar(std::max(0, kBarWidth - shown), ' '));
    PageShow();
}

}  // namespace

std::optional<int> ChoosePlayer(const std::vector<std::string>& names) {
    const int rows = Screen::Rows();
    Screen::SetColor(7);
    ClearTextWindow();
    PageFromDisplay();
    Screen::SetColors(13, 5);
    FramedBox(25, 1, 55, rows, " Choose Player ");

    ListView view;
    view.count = static_cast<int>(names.size());
    view.visible = rows - 2;
    view.last = std::min(view.count, view.visible);
    for (;;) {
        Draw(view, names, rows);
        const PcKey key = ReadPcKey();
        if (key.extended && key.code == kScanUp) view.Up();
        if (key.extended && key.code == kScanDown) view.Down();
        if (!key.extended && key.code == kKeyEnter) return view.selection;
        if (!key.extended && key.code == kKeyEsc) return std::nullopt;
    }
}
