#pragma once
// mail show and mail clear: the mail waiting for a player, as the viewer
// shows it, and taken away with the version kept.
#include "cli/CommandSetup.h"

// Adds show and clear to the mail command.
void AddMailBoxCommands(CLI::App& mail, CommandRun& run);
