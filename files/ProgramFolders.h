#pragma once
// The two folders a program works with, found once at its start and handed
// down: the editor's folder, which holds VEX.CFG (and VEX.DAT, and where a
// relative LordPath starts), and the folder VEX keeps its own files in.
#include <string>
#include <string_view>

#include "files/StateFolder.h"

struct ProgramFolders {
    // The editor's folder at editorFolder (a relative one taken from the
    // working directory) and its state folder.
    static ProgramFolders ForEditorFolder(const std::string& editorFolder);

    std::string editor;  // absolute
    StateFolder state;

    // The absolute path of the file of that name in the editor's folder ("VEX.CFG").
    std::string EditorFile(std::string_view name) const;
};
