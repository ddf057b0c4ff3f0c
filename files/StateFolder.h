#pragma once
// Where VEX keeps its own files: the journals of rewrites in place, the
// recovery files of edits a program could not save, the versions saves
// replaced (versions/), the drawer's SAUCE memory. Made once at a program's
// start and handed to whatever reads or writes them; nothing of VEX's own is
// opened relative to the working directory, nor kept in the editor's folder
// or LORD's, which others may share.
//
// It is the user's own: $XDG_STATE_HOME/vexillum/NAME-HASH/ (the state home
// being ~/.local/state when unset), one folder per editor's folder: NAME is
// the editor's folder's last part, HASH its whole absolute path hashed. It
// is checked on every use as ssh checks its own folder (a folder, no link,
// the user's, writable by nobody else), made 0700 when missing.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StateFolder {
public:
    // The state folder of the editor's folder at editorFolder (a relative
    // one taken from the working directory).
    static StateFolder ForEditorFolder(const std::string& editorFolder);
    // The folder at path itself (a test's own), checked the same way.
    static StateFolder At(const std::string& path);

    // Its absolute path (empty when the user has no home folder).
    const std::string& Path() const { return path_; }
    // The one line that tells why it may not be used ("VEX's state folder
    // PATH is writable by others; ..."); nothing when it may. Makes what is
    // missing of it.
    std::optional<std::string> Refusal() const;
    // The absolute path of the file (or folder) of that name in it, once the
    // folder passes its check: RunTimeError with the Refusal otherwise.
    std::string File(std::string_view name) const;

private:
    StateFolder(std::string path, std::vector<std::string> own) : path_(std::move(path)), own_(std::move(own)) {}
    std::string path_;
    // The folders that are VEX's, outermost first, ending with path_.
    std::vector<std::string> own_;
};

// The state folder's name for the editor's folder at an absolute path:
// "Editor-0123456789abcdef" for /home/sysop/Editor.
std::string StateFolderName(const std::string& editorFolder);
