/*
 * Brings the editor up and takes it down again. CheckStartUp runs first and stops at the first
 * thing lacking: VEX.DAT, then VEX.CFG, then a VGA display. It hands back the path it found, which
 * feeds ReadResourceImage; the main menu then starts, kept edits are offered, and the menu runs
 * until it is left. The screen is restored in the reverse order.
 */
#include "shell/StartUp.h"

#include <cstdio>
#include <optional>
#include <string>

#include "console/Screen.h"
#include "console/Teletype.h"
#include "files/FileTools.h"
#include "formats/config/ConfigRecord.h"
#include "formats/vexdat/ResourceImage.h"
#include "formats/vexdat/ResourceSearch.h"
#include "shell/KeptEdits.h"
#include "shell/MainMenu.h"
#include "text/VisibleText.h"

namespace {

void SayWhereVexDatWasLookedFor(const std::string& editorFolder) {
    std::string folders;
    // The separator goes in front of each folder but the first, so two folders read "A, B".
    for (const std::string& folder : ResourceFolders(editorFolder))
        folders += (folders.empty() ? "" : ", ") + VisibleText(folder);
    std::fprintf(stderr, "VEX: VEX.DAT was looked for in %s\n", folders.c_str());
}

// The exit code when the editor cannot go on, with VEX.DAT's path when it
// can; the display is untouched.
int CheckStartUp(const ProgramFolders& folders, std::string& resourceFile) {
    const std::optional<std::string> found = FindResourceFile(folders.editor);
    if (!found) {
        PutFailureText("VEX.DAT not found, this is essential for VEX. Please restore from\r\n");
        PutFailureText("the original archive.\r\n");
        SayWhereVexDatWasLookedFor(folders.editor);
        return kExitMissingFile;
    }
    resourceFile = *found;
    if (!FileTools::Exists(folders.EditorFile(kConfigFileName))) {
        PutFailureText("VEX.CFG not found, please run SETUP.EXE to create.\r\n");
        return kExitMissingFile;
    }
    PutText("Testing for vga monitor...");
    if (!Screen::IsVGA()) {
        PutFailureText("Failed.\r\n");
        PutFailureText("You must have a VGA monitor to run this program.\r\n");
        return kExitNoVga;
    }
    PutText("Passed.\r\n");
    return 0;
}

}  // namespace

int RunEditor(const ProgramFolders& folders) {
    std::string resourceFile;
    // A failed check returns here, ahead of the first change to the display, so there is nothing
    // to undo.
    if (const int code = CheckStartUp(folders, resourceFile); code != 0) return code;
    Screen::SetBrightBackgrounds(true);
    // Must come before MainMenu::Init, which loads its font from ResourceImage().
    ReadResourceImage(resourceFile);
    MainMenu::Init(folders.EditorFile(kConfigFileName));
    OfferKeptEditsAtStart(folders.state);
    MainMenu::Run(folders.state);
    MainMenu::Done();
    Screen::SetBrightBackgrounds(false);
    Screen::Done();
    return 0;
}
