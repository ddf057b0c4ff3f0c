#include "files/StateFolder.h"

#include "files/FileTools.h"

StateFolder StateFolder::ForEditorFolder(const std::string& editorFolder) {
    return StateFolder(AbsolutePath(editorFolder));
}

std::string StateFolder::File(std::string_view name) const {
    return path_ + (path_.ends_with('/') ? "" : "/") + std::string(name);
}
