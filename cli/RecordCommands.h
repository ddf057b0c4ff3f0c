#pragma once
// players and monsters: list, show, set, export and import.
#include "cli/CommandSetup.h"
#include "cli/RecordKind.h"

void AddRecordCommands(CLI::App& app, const RecordKind& kind, const std::string& what, CommandRun& run);
