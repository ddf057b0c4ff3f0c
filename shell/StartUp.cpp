#include "shell/StartUp.h"

#include "console/Screen.h"
#include "console/Teletype.h"
#include "files/FileTools.h"
#include "formats/config/ConfigRecord.h"
#include "formats/vexdat/ResourceImage.h"
#include "shell/MainMenu.h"

namespace {

// 0 when the editor may go on, else the exit code; the display is untouched.
int CheckStartUp() {
    if (!FileTools::Exists(kResourceFileName)) {
        PutText("VEX.DAT not found, this is essential for VEX. Please restore from\r\n");
        PutText("the original archive.\r\n");
        return kExitMissingFile;
    }
    if (!FileTools::Exists(kConfigFileName)) {
        PutText("VEX.CFG not found, please run SETUP.EXE to create.\r\n");
        return kExitMissingFile;
    }
    PutText("Testing for vga monitor...");
    if (!Screen::IsVGA()) {
        PutText("Failed.\r\n");
        PutText("You must have a VGA monitor to run this program.\r\n");
        return kExitNoVga;
    }
    PutText("Passed.\r\n");
    return 0;
}

}  // namespace

int RunEditor() {
    if (const int code = CheckStartUp(); code != 0) return code;
    Screen::SetBrightBackgrounds(true);
    ReadResourceImage();
    MainMenu::Init();
    MainMenu::Run();
    MainMenu::Done();
    Screen::SetBrightBackgrounds(false);
    Screen::Done();
    return 0;
}
