#pragma once
// The editor's folder, where every program finds VEX.CFG (and VEX.DAT
// first): the one --dir names, else VEX_DIR, else the folder the program
// starts in. The program works in it, so what the sysop names relative to
// it (a LordPath like "LORD\", art to import or export) starts there too.
#include <optional>
#include <string>

#include "console/CommandLine.h"
#include "files/ProgramFolders.h"

inline constexpr ProgramOption kDirOption{"--dir", "use DIR as the editor's folder (VEX.CFG, VEX.DAT)", "DIR"};
inline constexpr const char* kEditorFolderVariable = "VEX_DIR";

// Changes into the folder and gives it with its state folder; nothing, with
// the reason for standard error in why, when it cannot.
std::optional<ProgramFolders> EnterEditorFolder(const CommandLine& line, std::string& why);
