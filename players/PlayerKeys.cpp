/*
 * Translates a key into a command, or moves the browse position itself and returns None. Extended
 * keys are handled first, because their codes overlap those of ordinary characters.
 */
#include "players/PlayerKeys.h"

#include "console/KeyCodes.h"
#include "players/PlayerEditorFields.h"

PlayerCommand ActOnPlayerKey(PlayerBrowse& browse, PcKey key) {
    if (key.extended) {
        switch (key.code) {
            case kScanDel:
                return PlayerCommand::Delete;
            case kScanF1:
                return PlayerCommand::Help;
            case kScanF2:
                return PlayerCommand::Jump;
            case kScanF3:
                return PlayerCommand::Find;
            case kScanF4:
                return PlayerCommand::List;
            case kScanF5:
                return PlayerCommand::Mail;
            default:
                // Extended keys that are not arrows end here too and leave the field as it is.
                browse.field = FieldAfterArrow(browse.field, key.code);
                return PlayerCommand::None;
        }
    }
    switch (key.code) {
        case kKeyEnter:
            return PlayerCommand::Edit;
        case kKeyEsc:
            return PlayerCommand::Leave;
        case '+':
            // Both directions wrap: with lastSlot 4, + goes from 4 to 0 and - from 0 to 4. A
            // single player stays at 0.
            browse.slot = browse.slot < browse.lastSlot ? browse.slot + 1 : 0;
            return PlayerCommand::None;
        case '-':
            browse.slot = browse.slot > 0 ? browse.slot - 1 : browse.lastSlot;
            return PlayerCommand::None;
        case '*':
        case '8':
            return PlayerCommand::NewDay;
        default:
            return PlayerCommand::None;
    }
}
