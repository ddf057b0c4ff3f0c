/*
 * Chooses one folder, makes it the working directory and builds the program's folders from ".", or
 * returns nothing with the reason in why.
 */
#include "console/EditorFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "text/VisibleText.h"

std::optional<ProgramFolders> EnterEditorFolder(const CommandLine& line, std::string& why) {
    std::optional<std::string> folder = line.Value(kDirOption.name);
    const char* variable = std::getenv(kEditorFolderVariable);
    // An empty variable counts as unset, while an empty --dir value still goes to chdir.
    if (!folder && variable && *variable) folder = variable;
    if (!folder || chdir(folder->c_str()) == 0) return ProgramFolders::ForEditorFolder(".");
    const std::string from = line.Value(kDirOption.name) ? "--dir" : kEditorFolderVariable;
    why = "cannot use the editor's folder '" + VisibleText(*folder) + "' (" + from + "): " + std::strerror(errno);
    return std::nullopt;
}
