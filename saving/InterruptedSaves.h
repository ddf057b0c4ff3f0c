#pragma once
// What every program does first: finishes the rewrites in place that a
// killed save left half done, VEX.CFG first, then the LORD files of the LORD
// folder that VEX.CFG names (a file the game wrote since is left as it is);
// then finishes the changes of several files (a delete's mail moves) that a
// kill left half done.
#include <string>
#include <vector>

#include "files/PlannedChange.h"
#include "files/ProgramFolders.h"

// One line for the sysop per journal or plan found.
std::vector<std::string> FinishInterruptedSaves(const ProgramFolders& folders);

// What a delete's interrupted plan makes of PLAYER.DAT as it is now: it
// waits while anyone plays; what the game wrote since the kill is merged in,
// record by record, the game's version kept where both changed a player.
PlannedFile PlayerFileOfPlan(const ChangePlan& plan, const std::vector<uint8_t>& found);
