/*
 * Makes the editor's folder absolute once, so the state folder and later file paths no longer
 * depend on the working directory.
 */
#include "files/ProgramFolders.h"

#include "files/FileTools.h"

ProgramFolders ProgramFolders::ForEditorFolder(const std::string& editorFolder) {
    const std::string editor = AbsolutePath(editorFolder);
    return {editor, StateFolder::ForEditorFolder(editor)};
}

std::string ProgramFolders::EditorFile(std::string_view name) const {
    return editor + (editor.ends_with('/') ? "" : "/") + std::string(name);
}
