#pragma once
// The start of each program: its command line, the host it shows itself
// on, the console, and the program's body run to its exit code.
#include <functional>

#include "console/CommandLine.h"
#include "files/ProgramFolders.h"

// Offered by the programs that show a screen. Without a terminal but on a
// desktop (a launcher started them) they open a window by themselves.
inline constexpr ProgramOption kWindowOption{"--window", "show the screen in a graphical window"};
// For a BBS terminal (SyncTERM and others): the PC's own bytes, not UTF-8.
inline constexpr ProgramOption kCp437Option{"--cp437", "send the PC's characters as CP437 bytes"};

// The body is given the editor's folder, entered, and its state folder.
int LaunchProgram(const ProgramUsage& built, int argc, char** argv,
                  const std::function<int(const ProgramFolders&)>& body);
