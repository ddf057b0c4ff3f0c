/*
 * Turns a key into a step of the selection, made here at once, or into a command that the editor
 * carries out itself.
 */
#include "enemies/EnemyKeys.h"

#include "console/KeyCodes.h"
#include "enemies/EnemyEditorFields.h"
#include "formats/enemies/EnemyFile.h"

namespace {

// Steps through 1..count, wrapping at both ends.
int Stepped(int value, int step, int count) { return (value - 1 + step + count) % count + 1; }

}  // namespace

EnemyCommand ActOnEnemyKey(EnemyBrowse& browse, PcKey key) {
    if (!key.extended) {
        if (key.code == kKeyEnter) return EnemyCommand::Edit;
        return key.code == kKeyEsc ? EnemyCommand::Leave : EnemyCommand::None;
    }
    switch (key.code) {
        case kScanUp:
            // Up from field 1 of 7 gives (0 - 1 + 7) % 7 + 1 = 7; adding the count keeps the
            // remainder from going negative.
            browse.field = Stepped(browse.field, -1, kEnemyFieldCount);
            break;
        case kScanDown:
            browse.field = Stepped(browse.field, 1, kEnemyFieldCount);
            break;
        case kScanRight:
            browse.enemy = Stepped(browse.enemy, 1, kEnemyCount);
            break;
        case kScanLeft:
            browse.enemy = Stepped(browse.enemy, -1, kEnemyCount);
            break;
        case kScanF1:
            return EnemyCommand::Help;
        case kScanF2:
            return EnemyCommand::Jump;
        case kScanF3:
            return EnemyCommand::Find;
        case kScanF4:
            return EnemyCommand::List;
        default:
            break;
    }
    // Also the answer for the arrow keys: browse has already moved, and no command is left to
    // carry out.
    return EnemyCommand::None;
}
