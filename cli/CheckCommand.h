#pragma once
// check: reads every file the tools know and says what is damaged; never writes.
#include "cli/CommandSetup.h"

void AddCheckCommand(CLI::App& app, CommandRun& run);
