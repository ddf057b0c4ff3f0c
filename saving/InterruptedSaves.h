#pragma once
// What every program does first: puts back the files that a killed save
// left half rewritten in place, VEX.CFG first, then the LORD files of the
// LORD folder that VEX.CFG names.
#include <string>
#include <vector>

#include "files/ProgramFolders.h"

// One line for the sysop per journal found.
std::vector<std::string> UndoInterruptedSaves(const ProgramFolders& folders);
