/*
 * Turns a key press into a command of the line list. The list is offered the key first and may use
 * it up by moving its selection; what is left is looked up in a fixed table, and the caller
 * carries out the command found. The keys box is plain text beside that table, so a key changed in
 * one has to be changed by hand in the other.
 */
#include "lines/LineKeys.h"

#include <algorithm>
#include <array>

#include "console/KeyCodes.h"

namespace {

constexpr std::array<LineKey, 11> kKeys = {{
    {{kKeyEnter, false}, LineCommand::Edit},
    {{kScanIns, true}, LineCommand::Insert},
    {{kScanDel, true}, LineCommand::Delete},
    {{kScanCtrlUp, true}, LineCommand::MoveUp},
    {{kScanCtrlDown, true}, LineCommand::MoveDown},
    // For terminals that send no Ctrl with an arrow.
    {{kScanF5, true}, LineCommand::MoveUp},
    {{kScanF5 + 1, true}, LineCommand::MoveDown},
    {{kScanF3, true}, LineCommand::Find},
    {{kScanF1, true}, LineCommand::Help},
    {{kKeyEsc, false}, LineCommand::Leave},
    {{'?', false}, LineCommand::Help},
}};

}  // namespace

std::vector<std::string> LineKeysBox() {
    return {
        "\x18 \x19 PgUp PgDn Home End  Select a line",
        "Enter                   Edit the line",
        "Ins                     Insert a line below it",
        "Del                     Delete the line",
        "Ctrl-\x18\x19 (^\x18\x19) or F5 F6  Move the line up, down",
        "F3                      Find a line by its text",
        "Esc                     Save and leave",
        "",
        "`e and `g are the two names the game puts in,",
        "`n a line break; shown below as the game shows",
        "the line selected.",
    };
}

LineCommand ActOnLineKey(ScrollList& list, PcKey key) {
    if (MoveInList(list, key)) return LineCommand::None;
    // Both parts must match: on the PC, F5 is extended code 63 and '?' is plain code 63.
    const auto found = std::find_if(kKeys.begin(), kKeys.end(), [key](const LineKey& k) {
        return k.key.code == key.code && k.key.extended == key.extended;
    });
    return found == kKeys.end() ? LineCommand::None : found->command;
}
