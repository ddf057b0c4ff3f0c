#pragma once
// The start of each program: its command line, the host it shows itself
// on, the console, and the program's body run to its exit code.
#include <functional>

#include "console/CommandLine.h"

int LaunchProgram(const ProgramUsage& usage, int argc, char** argv, const std::function<int()>& body);
