#include "console/EditorFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "text/VisibleText.h"

std::optional<std::string> EnterEditorFolder(const CommandLine& line) {
    std::optional<std::string> folder = line.Value(kDirOption.name);
    const char* variable = std::getenv(kEditorFolderVariable);
    if (!folder && variable && *variable) folder = variable;
    if (!folder) return std::nullopt;
    if (chdir(folder->c_str()) == 0) return std::nullopt;
    const std::string from = line.Value(kDirOption.name) ? "--dir" : kEditorFolderVariable;
    return "cannot use the editor's folder '" + VisibleText(*folder) + "' (" + from + "): " + std::strerror(errno);
}
