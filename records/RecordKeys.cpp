/*
 * Finds the line of the layout's key table whose code and extended flag both match the key, makes
 * that line's move in the browse state, and hands the line back so the caller can act on its
 * command after the move.
 */
#include "records/RecordKeys.h"

#include <algorithm>
#include <vector>

#include "records/FieldPlaces.h"

namespace {

// From a place among count, by step: stopping at the ends or round them.
int Stepped(int at, int step, int count, bool round) {
    // The added count lifts a negative remainder: from 0 by -1 among 15, -1 % 15 is -1, and -1 +
    // 15 gives 14.
    if (round) return ((at + step) % count + count) % count;
    return std::clamp(at + step, 0, count - 1);
}

}  // namespace

const RecordKey* ActOnRecordKey(RecordBrowse& browse, const RecordLayout& layout, PcKey key) {
    const auto found = std::find_if(layout.keys.begin(), layout.keys.end(), [key](const RecordKey& k) {
        return k.key.code == key.code && k.key.extended == key.extended;
    });
    if (found == layout.keys.end()) return nullptr;
    const int fields = FieldCount(layout);
    switch (found->walk) {
        case Walk::Fields:
        case Walk::FieldsRound:
            // Fields count from 1 and Stepped from 0, hence the 1 taken off and put back.
            browse.field = Stepped(browse.field - 1, found->step, fields, found->walk == Walk::FieldsRound) + 1;
            break;
        case Walk::FieldsAcross: {
            const std::vector<int> across = FieldsAcross(layout);
            const auto at = std::find(across.begin(), across.end(), browse.field) - across.begin();
            browse.field = across[static_cast<size_t>(Stepped(static_cast<int>(at), found->step, fields, false))];
            break;
        }
        case Walk::Records:
            browse.record = Stepped(browse.record, found->step, browse.records, true);
            break;
        case Walk::None:
            break;
    }
    return &*found;
}
