#pragma once
// Where the running program lives and what the others are called there:
// the build names them setup and upgrade, an install vex-setup and
// vex-upgrade. Messages name a program as the user runs it.
#include <string>
#include <string_view>

// The folder of the running program's file; empty when it is not known.
std::string ProgramFolder();
// "vex-" and built where a program of that name stands beside the running
// one (an install), else built.
std::string ProgramName(std::string_view built);
