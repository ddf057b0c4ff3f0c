#pragma once
// LORD keeps running while the sysop edits, and a player who logs in
// changes the game's files. A tool that finds the file it loaded changed
// on disk, and cannot merge the two, asks here before it writes it back.
#include <string_view>

#include "saving/SavePipeline.h"

// The box over the current screen; name is the file as the sysop knows it.
ChangedFileChoice AskAboutChangedFile(std::string_view name);
