#include "mailer/PlayerListKeys.h"

#include <algorithm>

#include "console/KeyCodes.h"

namespace {

// The list scrolls one name at a time and does not wrap.
void Up(ListView& v) {
    if (v.selection <= 1) return;
    --v.selection;
    if (--v.windowRow == 0) {
        --v.first;
        --v.last;
        v.windowRow = 1;
    }
}

void Down(ListView& v) {
    if (v.selection >= v.count) return;
    ++v.selection;
    if (++v.windowRow > v.visible) {
        ++v.first;
        ++v.last;
        v.windowRow = v.visible;
    }
}

}  // namespace

ListView::ListView(int count, int visible) : last(std::min(count, visible)), count(count), visible(visible) {}

ListCommand ActOnListKey(ListView& view, PcKey key) {
    if (key.extended) {
        if (key.code == kScanUp) Up(view);
        if (key.code == kScanDown) Down(view);
        return ListCommand::None;
    }
    if (key.code == kKeyEnter) return ListCommand::Choose;
    return key.code == kKeyEsc ? ListCommand::Cancel : ListCommand::None;
}
