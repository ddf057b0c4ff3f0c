/*
 * Builds the ordered list of candidate folders afresh for each search and returns the resource
 * file from the first folder that holds one.
 */
#include "formats/vexdat/ResourceSearch.h"

#include "files/FileTools.h"
#include "files/ProgramNames.h"
#include "formats/vexdat/ResourceImageData.h"

std::vector<std::string> ResourceFolders(const std::string& editorFolder) {
    const std::string program = ProgramFolder();
    // An install keeps its programs in PREFIX/bin and VEX.DAT in
    // PREFIX/share/vexillum, wherever the prefix is.
    const std::string data = program.empty() ? "" : DirectoryOf(program) + "/share/vexillum";
    std::vector<std::string> folders = {editorFolder};
    for (const std::string& folder : {program, data}) {
        // An unknown program folder leaves both entries empty; counting empty as known drops them,
        // since "" + "/" would search the root directory.
        bool known = folder.empty();
        // Compares spellings only: started from /opt/bin with the program there too, the list is
        // /opt/bin, /opt/share/vexillum.
        for (const std::string& f : folders) known = known || f == folder;
        if (!known) folders.push_back(folder);
    }
    return folders;
}

std::optional<std::string> FindResourceFile(const std::string& editorFolder) {
    for (const std::string& folder : ResourceFolders(editorFolder)) {
        const std::string name = folder + "/" + kResourceFileName;
        // The first hit wins, so a copy in the editor's folder hides the installed one.
        if (FileTools::Exists(name)) return ResolvePath(name);
    }
    return std::nullopt;
}
