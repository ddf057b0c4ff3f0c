#pragma once
// versions and restore: the versions every save keeps, and putting one back.
#include <string>

#include "cli/CommandSetup.h"
#include "saving/KeptVersions.h"

// "player.dat" or "LORD/PLAYER.DAT" is the file the versions are kept as.
std::string KeptName(const std::string& file);
// Version number of the file as versions numbers them (1 is the newest);
// what is not offered is said on the error output. CommandError when there
// is no such version.
KeptVersion NumberedVersion(const StateFolder& state, const std::string& name, int number);

void AddVersionCommands(CLI::App& app, CommandRun& run);
