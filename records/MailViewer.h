#pragma once
// A player's waiting mail as LORD draws it, read-only and scrolling: colour
// codes applied, gift lines shown as the mailer shows them. Keys only.
#include <string_view>

// The mail file of the player at position (0 for the first), until Esc;
// for a file that is missing, empty or cannot be read, a box says so.
void ShowMail(int position, std::string_view handle);
