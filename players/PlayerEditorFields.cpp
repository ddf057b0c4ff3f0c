/*
 * Moves between fields numbered 1 to 20 in the left column and 21 to 39 in the right, stopping at
 * both ends.
 */
#include "players/PlayerEditorFields.h"

#include "console/KeyCodes.h"

int FieldAfterArrow(int field, uint8_t scan) {
    constexpr int kLast = kEditorFieldCount;
    switch (scan) {
        case kScanUp:
            return field > 1 ? field - 1 : field;
        case kScanDown:
            return field < kLast ? field + 1 : field;
        // Right from 3 gives 23, and from there 4, one row lower.
        case kScanRight:
            if (field <= 19) return field + 20;
            return field >= 21 ? field - 19 : field;
        case kScanLeft:
            if (field >= 21) return field - 20;
            return field >= 2 ? field + 19 : field;
        default:
            return field;
    }
}
