#pragma once
// A message being written, kept after each key for a hang-up, SIGTERM or a
// closed window: its recipient (Handle and position) and its lines; at the
// next start sent to that player through the mailer's own append.
#include <string>
#include <string_view>
#include <vector>

#include "formats/mail/MailFile.h"
#include "saving/UnsavedEdits.h"
#include "widgets/RecoveryBox.h"

// What the recovery file is named after.
inline constexpr const char* kKeptMessageName = "MESSAGE";

// Holds the message to names[recipient - 1] while any line holds text;
// holds nothing otherwise.
void HoldMessage(const StateFolder& state, const std::vector<std::string>& names, int recipient,
                 const MessageLines& lines);
// The entry number of the player the message was written to: the one at
// its position when the Handle there is still the same, else the one
// player of that Handle; 0 when there is none or more than one.
int KeptRecipient(const std::vector<std::string>& names, std::string_view handle, int position);

// The offer at start names the recipient.
KeptEditsOffer KeptMessageOffer(const UnsavedEdits& edits);
// Appends the kept message to the recipient's mail file, asking who gets it
// when the player is not found as above. False when the sysop left it
// unsent, to be offered again.
bool ApplyKeptMessage(const UnsavedEdits& edits);
