#pragma once
// The mailer's list of players: a framed box of Handles, one selected.
#include <optional>
#include <string>
#include <vector>

// The chosen entry (1 for names[0]), or nothing when the sysop leaves with
// Esc. names must not be empty.
std::optional<int> ChoosePlayer(const std::vector<std::string>& names);
