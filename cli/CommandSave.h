#pragma once
// The command line's side of a save through the save pipeline: nothing is
// asked. Whatever a screen would ask the sysop about is refused with
// CommandError, nothing written; a version that cannot be kept is told on
// standard error and the save goes on.
#include <string>

#include "saving/SavePipeline.h"

// changed says why a file changed on disk in a way that allows no merge.
SaveDecisions CommandDecisions(const std::string& fileName, const std::string& changed);
