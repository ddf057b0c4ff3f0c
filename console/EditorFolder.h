#pragma once
// The editor's folder, where every program finds VEX.CFG (and VEX.DAT
// first): the one --dir names, else VEX_DIR, else the folder the program
// starts in. The program works in it, so relative LORD paths start there too.
#include <optional>
#include <string>

#include "console/CommandLine.h"

inline constexpr ProgramOption kDirOption{"--dir", "use DIR as the editor's folder (VEX.CFG, VEX.DAT)", "DIR"};
inline constexpr const char* kEditorFolderVariable = "VEX_DIR";

// Changes into the folder; the reason it cannot, for standard error, when it cannot.
std::optional<std::string> EnterEditorFolder(const CommandLine& line);
