#pragma once
// What every program does first: puts back the files that a killed save
// left half rewritten in place, VEX.CFG first, then the LORD files of the
// LORD folder that VEX.CFG names; then finishes the changes of several
// files (a delete's mail moves) that a kill left half done.
#include <string>
#include <vector>

#include "files/ProgramFolders.h"

// One line for the sysop per journal or plan found.
std::vector<std::string> UndoInterruptedSaves(const ProgramFolders& folders);
