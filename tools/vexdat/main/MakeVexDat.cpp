// Builds VEX.DAT from console fonts:
//   make-vexdat OUTPUT --editor FONT... --standard FONT...
// Fonts of each set are given in order of preference.
#include <cstdio>
#include <string>
#include <vector>

#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/StateFolder.h"
#include "tools/vexdat/FontError.h"
#include "tools/vexdat/GzipFile.h"
#include "tools/vexdat/VexDatImage.h"

namespace {

// Keeps the order of paths, since BuildCharacterSet prefers the earlier font.
CharacterSet FromFonts(const std::vector<std::string>& paths) {
    std::vector<PsfFont> fonts;
    for (const std::string& path : paths) {
        try {
            fonts.push_back(ParsePsf(ReadGzipFile(path)));
        } catch (const FontError& e) {
            // ParsePsf's messages do not say which font failed, so the path is put in front here.
            throw FontError(path + ": " + e.what());
        }
    }
    return BuildCharacterSet(fonts);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> editor, standard;
    // The set that font paths are added to. It is null until the first option, so words before
    // that are passed over; an option given twice adds to the same set.
    std::vector<std::string>* current = nullptr;
    // Starts at 2 because argv[1] is OUTPUT.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--editor")
            current = &editor;
        else if (arg == "--standard")
            current = &standard;
        else if (current != nullptr)
            current->push_back(arg);
    }
    if (argc < 2 || editor.empty() || standard.empty()) {
        std::fputs("usage: make-vexdat OUTPUT --editor FONT... --standard FONT...\n", stderr);
        return 2;
    }
    try {
        // Beside VEX.DAT: the folder it is made for.
        const StateFolder state = StateFolder::ForEditorFolder(DirectoryOf(argv[1]));
        // Both character sets and the whole image are built before ReplaceFile is called, so a
        // font that fails leaves an existing OUTPUT as it was.
        ReplaceFile(state, argv[1], BuildVexDat(FromFonts(editor), FromFonts(standard)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-vexdat: %s\n", e.what());
        return 1;
    }
    return 0;
}
