/*
 * Turns one key into a move of the current line or a command for the caller. Extended and plain
 * keys are split first, because their codes are separate sets. The line stays within 1 and
 * kMessageLines, and keys without a use give Kind::None.
 */
#include "mailer/ComposerKeys.h"

#include "console/KeyCodes.h"
#include "formats/mail/MailFile.h"

namespace {

using Kind = ComposerCommand::Kind;

ComposerCommand ActOnExtended(int& line, uint8_t code) {
    // Gift keys are looked up before the switch, so a code found there wins over the cases below.
    if (const GiftCode* gift = GiftCodeForAltKey(code)) return {Kind::Gift, gift};
    switch (code) {
        case kScanF1:
            return {Kind::Help};
        case kScanUp:
            if (line > 1) --line;
            return {};
        case kScanDown:
            if (line < kMessageLines) ++line;
            return {};
        case kScanIns:
            return {Kind::Recipient};
        default:
            return {};
    }
}

}  // namespace

ComposerCommand ActOnComposerKey(int& line, PcKey key) {
    if (key.extended) return ActOnExtended(line, key.code);
    switch (key.code) {
        case kKeyEnter:
            return {Kind::Edit};
        case kKeyEsc:
            return {Kind::Leave};
        case kKeyCtrlZ:
            return {Kind::Save};
        default:
            return {};
    }
}
