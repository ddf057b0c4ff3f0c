#pragma once
// menus rename and menus delete: a section's header renamed or the section
// taken out, by the drawer's rules, every other byte of the file kept.
#include "cli/CommandSetup.h"

// Adds rename and delete to the menus command.
void AddMenuSectionCommands(CLI::App& menus, CommandRun& run);
