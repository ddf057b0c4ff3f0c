#pragma once
// A table of mail to send (mail send --from-csv): one message a row, each
// to one player, as many rows to a player as the sysop writes.
#include <cstddef>
#include <string_view>
#include <vector>

#include "cli/RecordFile.h"
#include "formats/mail/MailFile.h"

// A message and the record of the live player it goes to.
struct Delivery {
    size_t player = 0;
    MessageLines lines;
};

// The rows of a CSV text: the player's Handle or position, the gift's code
// as --gift takes it (B, G, ... K; may be empty), its amount (empty for H,
// L and K), and the message's text (may be empty; lines inside a quoted
// cell). A first row "player,gift,amount,text" is a header. CommandError
// naming the row of the first fault; clamped amounts are noted.
std::vector<Delivery> MailTable(const RecordFile& players, std::string_view text, std::vector<std::string>& notes);
