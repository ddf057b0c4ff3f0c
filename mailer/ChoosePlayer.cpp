#include "mailer/ChoosePlayer.h"

#include <algorithm>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "mailer/PlayerListKeys.h"
#include "mailer/RenderLine.h"

namespace {

constexpr int kBarWidth = 20;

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

    ListView view(static_cast<int>(names.size()), rows - 2);
    for (;;) {
        Draw(view, names, rows);
        switch (ActOnListKey(view, ReadPcKey())) {
            case ListCommand::Choose:
                return view.selection;
            case ListCommand::Cancel:
                return std::nullopt;
            case ListCommand::None:
                break;
        }
    }
}
