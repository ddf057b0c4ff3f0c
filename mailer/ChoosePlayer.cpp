/*
 * Shows a full-screen pick list and repeats one round until a player is chosen or the list is
 * left: draw, read a key, act on it. ActOnListKey moves the selection itself and hands back a
 * command for anything that needs a box. The ListView made in ChoosePlayer carries the selection
 * and the last search text through the rounds, so the boxes change it in place and the next Draw
 * shows the result.
 */
#include "mailer/ChoosePlayer.h"

#include <algorithm>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "mailer/PlayerListKeys.h"
#include "mailer/RenderLine.h"
#include "text/NumberText.h"
#include "widgets/AskBox.h"
#include "widgets/NameSearch.h"

namespace {

constexpr int kBarWidth = 20;

// The whole screen each time: a box over the list leaves nothing behind.
void Draw(const ListView& view, const std::vector<std::string>& names, int rows) {
    const ScrollList& list = view.list;
    Screen::SetColor(7);
    PageFill(1, 1, 80, rows, ' ');
    Screen::SetColors(13, 5);
    FramedBox(25, 1, 55, rows, " Choose Player ");
    FrameLabel(40, rows, " F1 - Keys ");
    Screen::SetColor(7);
    PageFill(27, 2, 53, rows - 1, ' ');
    // Entries count from 1 and the frame takes row 1: with list.first at 5, entry 5 is names[4]
    // and goes to row 2.
    for (int entry = list.first; entry <= list.Last(); ++entry)
        RenderLine(29, entry - list.first + 2, "`7" + names[static_cast<size_t>(entry - 1)]);
    const std::string& selected = names[static_cast<size_t>(list.selection - 1)];
    // Colour codes take no cells, so the bar is padded by the stripped length: 8 visible
    // characters get 12 blanks, 20 or more get none.
    const int shown = static_cast<int>(StripCodes(selected).size());
    Screen::SetColors(11, 3);
    RenderLine(29, list.WindowRow() + 1, "`!" + selected + RepeatChar(std::max(0, kBarWidth - shown), ' '));
    PageShow();
}

void KeysBox() {
    TellInBox(" Choose Player Keys ", {
                                          "Up, Down, PgUp, PgDn, Home, End : move",
                                          "A letter or more : the first name so begun",
                                          "F2    : go to a player by number",
                                          "F3    : find a Handle (again: the next one)",
                                          "Enter : write to the player    Esc : back",
                                      });
}

void JumpToNumber(ScrollList& list) {
    const std::string last = NumberText(list.count);
    const auto typed =
        AskInBox(" Go To Player ", "Player number (1-" + last + "): ", "", static_cast<int>(last.size()));
    // No answer or an empty one leaves the selection where it was.
    if (typed && !typed->empty()) list.Select(NumberValue(*typed));
}

void FindHandle(ListView& view, const std::vector<std::string>& names) {
    const auto typed = AskInBox(" Find Player ", "Handle holds: ", view.lastFind, 20);
    if (!typed || typed->empty()) return;
    // Stored before the search, so a text that finds nothing is offered again too.
    view.lastFind = *typed;
    // The search counts names from 0 and the list from 1, hence less 1 going in and plus 1 coming
    // back.
    const int found = NextNameWith(names, view.list.selection - 1, *typed);
    if (found < 0)
        TellInBox(" Find Player ", {"No Handle holds \"" + *typed + "\"."});
    else
        view.list.Select(found + 1);
}

}  // namespace

std::optional<int> ChoosePlayer(const std::vector<std::string>& names) {
    const int rows = Screen::Rows();
    Screen::SetColor(7);
    ClearTextWindow();
    PageFromDisplay();

    // The top and bottom frame rows hold no names: 25 rows leave 23.
    ListView view(static_cast<int>(names.size()), rows - 2);
    for (;;) {
        Draw(view, names, rows);
        switch (ActOnListKey(view, names, ReadPcKey())) {
            case ListCommand::Choose:
                return view.list.selection;
            case ListCommand::Cancel:
                return std::nullopt;
            case ListCommand::Help:
                KeysBox();
                break;
            case ListCommand::Jump:
                JumpToNumber(view.list);
                break;
            case ListCommand::Find:
                FindHandle(view, names);
                break;
            case ListCommand::None:
                break;
        }
    }
}
