/*
 * Keeps a selection and its window within a list, and moves a plain view of lines by the same
 * keys. Changes to the selection go through Select, which clamps it and then drags the window
 * along; ScrollView has only a top line to clamp.
 */
#include "widgets/ScrollList.h"

#include "console/KeyCodes.h"

namespace {

// A page keeps the selection on its row while the window can move.
void Page(ScrollList& list, int step) {
    // The last window is a full one: 25 entries with 10 visible give 16, and a list shorter than
    // the window gives 1.
    const int lastFirst = std::max(1, list.count - list.visible + 1);
    // The window moves before the selection. With 25 entries, 10 visible, first 1 and selection 3,
    // PgDn gives first 11 and selection 13, still the third row.
    list.first = std::clamp(list.first + step, 1, lastFirst);
    list.Select(list.selection + step);
}

}  // namespace

void ScrollList::Select(int entry) {
    // An empty list keeps selection 1, though there is no such entry.
    selection = std::clamp(entry, 1, std::max(1, count));
    if (selection < first) first = selection;
    // Selecting 15 with 10 visible and first 1 puts first at 6, so 15 is on the bottom row.
    if (selection > Last()) first = std::max(1, selection - visible + 1);
}

bool MoveInList(ScrollList& list, PcKey key) {
    if (!key.extended) return false;
    switch (key.code) {
        case kScanUp:
            list.Select(list.selection - 1);
            return true;
        case kScanDown:
            list.Select(list.selection + 1);
            return true;
        case kScanPgUp:
            Page(list, -list.visible);
            return true;
        case kScanPgDn:
            Page(list, list.visible);
            return true;
        case kScanHome:
            list.Select(1);
            return true;
        case kScanEnd:
            list.Select(list.count);
            return true;
        default:
            return false;
    }
}

bool ScrollView(int& top, int lines, int visible, PcKey key) {
    if (!key.extended) return false;
    const int lastTop = std::max(1, lines - visible + 1);
    int step = 0;
    switch (key.code) {
        case kScanUp:
            step = -1;
            break;
        case kScanDown:
            step = 1;
            break;
        case kScanPgUp:
            step = -visible;
            break;
        case kScanPgDn:
            step = visible;
            break;
        case kScanHome:
            // A step of all the lines is enough to reach either end, as the clamp below cuts it
            // back.
            step = -lines;
            break;
        case kScanEnd:
            step = lines;
            break;
        default:
            return false;
    }
    top = std::clamp(top + step, 1, lastTop);
    return true;
}
