#pragma once
// What every program does first: finishes the rewrites in place that a
// killed save left half done, VEX.CFG first, then the LORD files of the LORD
// folder that VEX.CFG names (a file the game wrote since is left as it is);
// then finishes the changes of several files (a delete's mail moves) that a
// kill left half done.
#include <string>
#include <vector>

#include "files/ProgramFolders.h"

// One line for the sysop per journal or plan found.
std::vector<std::string> FinishInterruptedSaves(const ProgramFolders& folders);
