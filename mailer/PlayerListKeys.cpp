/*
 * Sorts each key of the player list into typing, moving or a command. Printable characters build
 * up the start of a name and jump to it; other keys clear that start first, then move the list or
 * come back as a ListCommand for the caller.
 */
#include "mailer/PlayerListKeys.h"

#include "console/KeyCodes.h"
#include "widgets/NameSearch.h"

namespace {

// A blank only goes on with a name already begun.
bool Typed(const ListView& view, PcKey key) {
    return !key.extended && key.code >= ' ' && key.code < 0x7F && (key.code != ' ' || !view.typed.empty());
}

void TypeToJump(ListView& view, const std::vector<std::string>& names, char typed) {
    // After "Gr", an "i" tries "Gri" and then "i" alone. If no name starts with either, the typed
    // text is cleared and the selection stays.
    for (const std::string& start : {view.typed + typed, std::string(1, typed)}) {
        if (const int found = FirstNameStartingWith(names, start); found >= 0) {
            view.typed = start;
            view.list.Select(found + 1);
            return;
        }
    }
    view.typed.clear();
}

ListCommand ActOnExtended(ListView& view, uint8_t code) {
    switch (code) {
        case kScanF1:
            return ListCommand::Help;
        case kScanF2:
            return ListCommand::Jump;
        case kScanF3:
            return ListCommand::Find;
        default:
            MoveInList(view.list, {code, true});
            return ListCommand::None;
    }
}

}  // namespace

ListCommand ActOnListKey(ListView& view, const std::vector<std::string>& names, PcKey key) {
    if (Typed(view, key)) {
        TypeToJump(view, names, static_cast<char>(key.code));
        return ListCommand::None;
    }
    view.typed.clear();
    if (key.extended) return ActOnExtended(view, key.code);
    if (key.code == kKeyEnter) return ListCommand::Choose;
    return key.code == kKeyEsc ? ListCommand::Cancel : ListCommand::None;
}
