#pragma once
// lines: the fight lines and the looks, listed, exported as text and
// imported back, through the save pipeline.
#include "cli/CommandSetup.h"

void AddLineCommands(CLI::App& app, CommandRun& run);
