#pragma once
// The editor's home screen: six lines, five tools and Quit.
#include <string>

#include "files/StateFolder.h"

namespace MainMenu {
// VEX.CFG is read from configFile.
void Init(const std::string& configFile);
// The tools keep their own files in state.
void Run(const StateFolder& state);
void Done();
}  // namespace MainMenu
