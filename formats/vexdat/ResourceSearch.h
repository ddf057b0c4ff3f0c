#pragma once
// Where VEX.DAT is looked for, in order: the editor's folder, the folder of the program itself, then the data folder
// of the install (PREFIX/share/vexillum), so an installed VEX finds it from
// any folder.
#include <optional>
#include <string>
#include <vector>

std::vector<std::string> ResourceFolders(const std::string& editorFolder);
// VEX.DAT's path in the first folder that has it (its name's case ignored).
std::optional<std::string> FindResourceFile(const std::string& editorFolder);
