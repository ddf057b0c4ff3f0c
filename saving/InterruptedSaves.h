#pragma once
// What every program does first: finishes the rewrites in place that a
// killed save left half done, VEX.CFG first, then the LORD files of the LORD
// folder that VEX.CFG names; a file the game wrote since is left as it is.
#include <string>
#include <vector>

#include "files/ProgramFolders.h"

// One line for the sysop per journal found.
std::vector<std::string> FinishInterruptedSaves(const ProgramFolders& folders);
