#pragma once
// Where VEX keeps its own files: the journals of rewrites in place, the
// recovery files of edits a program could not save, the versions saves
// replaced (versions/), the drawer's SAUCE memory. Made once at a program's
// start and handed to whatever reads or writes them; nothing of VEX's own is
// opened relative to the working directory.
//
// For now it is the editor's folder itself, where these files have always
// been. Where it is decided is ForEditorFolder alone, and every file in it is
// named through File, so that moving it (one folder per editor's folder in
// the user's state directory, say) changes this class only.
#include <string>
#include <string_view>
#include <utility>

class StateFolder {
public:
    // The folder VEX keeps its own files in for the editor's folder at
    // editorFolder (a relative one taken from the working directory).
    static StateFolder ForEditorFolder(const std::string& editorFolder);

    // Its absolute path.
    const std::string& Path() const { return path_; }
    // The absolute path of the file (or folder) of that name in it.
    std::string File(std::string_view name) const;

private:
    explicit StateFolder(std::string path) : path_(std::move(path)) {}
    std::string path_;
};
