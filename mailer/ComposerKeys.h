#pragma once
// What each key does in the mailer's composer: the line the cursor is on
// moves here; keys that need a screen or change the message come back as a
// command.
#include "console/KeyReader.h"
#include "formats/mail/GiftCodes.h"

struct ComposerCommand {
    enum class Kind { None, Gift, Help, Recipient, Edit, Leave, Save };
    Kind kind = Kind::None;
    const GiftCode* gift = nullptr;  // for Gift
};

// line is the current message line, 1 to 15.
ComposerCommand ActOnComposerKey(int& line, PcKey key);
