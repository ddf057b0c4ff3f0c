#pragma once
// What every command shares: the editor's folder it works in, the LORD
// directory VEX.CFG names, and the way a chosen command is run.
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "files/ProgramFolders.h"

// The command to run once the whole command line has been read, in the
// editor's folder and with its state folder.
using CommandRun = std::function<int(const ProgramFolders&)>;

// Sets run to the subcommand's work when it is chosen.
void WhenChosen(CLI::App* command, CommandRun& run, CommandRun work);

// Changes into the editor's folder (--dir, else VEX_DIR, else the current
// one) and gives it with its state folder. CommandError when it cannot.
ProgramFolders EnterCommandFolder(const std::string& dir);
// Reads VEX.CFG in the editor's folder and takes its LordPath.
void UseConfiguredLordDirectory(const ProgramFolders& folders);

// The text of a file, or of standard input for "-", at most limit bytes.
std::string InputText(const std::string& file, size_t limit);
// Writes text to a file in one step, or to standard output for "" or "-".
void OutputText(const StateFolder& state, const std::string& file, const std::string& text);
