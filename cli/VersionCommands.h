#pragma once
// versions and restore: the versions every save keeps, and putting one back.
#include "cli/CommandSetup.h"

void AddVersionCommands(CLI::App& app, CommandRun& run);
