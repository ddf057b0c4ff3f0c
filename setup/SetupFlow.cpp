#include "setup/SetupFlow.h"

#include <cerrno>
#include <string>

#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/VideoControl.h"
#include "console/core/ProgramEnd.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "formats/config/ConfigRecord.h"
#include "saving/SavePipeline.h"
#include "saving/UnsavedEdits.h"
#include "setup/MenuBar.h"
#include "setup/PaletteEditor.h"
#include "setup/SetupDialogs.h"
#include "widgets/RecoveryBox.h"
#include "widgets/ScreenSave.h"

namespace {

ConfigRecord RecordToEdit(const std::string& path) {
    if (FileTools::Exists(path)) return ReadConfigFile(path);
    return ConfigRecord::NewDefault();
}

// Edits that an earlier run kept when it was ended, when the sysop applies them.
void TakeKeptEdits(const StateFolder& state, ConfigRecord& record) {
    const std::optional<UnsavedEdits> kept = FindRecovery(state, kConfigFileName);
    if (!kept) return;
    if (kept->mine.size() == ConfigRecord::kSize && OfferKeptEdits(kConfigFileName))
        record = ConfigRecord::FromBytes(kept->mine.data());
    RemoveRecovery(state, kConfigFileName);
}

// The record as it stands, kept if the program is ended from outside.
void HoldEdits(const StateFolder& state, const ConfigRecord& record, const std::vector<uint8_t>& read) {
    if (record.ToBytes() == read)
        PendingEdits::Drop();
    else
        PendingEdits::Hold(state, {kConfigFileName, read, record.ToBytes()});
}

// Acts on the chosen menu item; false when it is File / Exit.
bool ActOnChoice(ConfigRecord& record) {
    const int menu = CurrentMenu();
    const int item = CurrentItem();
    if (menu == 1 && item == 1) AboutBox();
    if (menu == 1 && item == 2) return false;
    if (menu == 2 && item == 1) LordPathDialog(record);
    if (menu == 2 && item == 2) PaletteEditor(record.Palette);
    return true;
}

}  // namespace

void AddSetupMenus() {
    AddMenu("File");
    AddMenuItem("About VEX...");
    AddMenuItem("Exit");
    AddMenu("Settings");
    AddMenuItem("LORD Path");
    AddMenuItem("Palette Editor");
}

int RunSetup(const ProgramFolders& folders) {
    // Without a terminal (output redirected) the screen's escape codes would
    // go into a file: refuse as the editor does.
    if (!Screen::IsVGA()) {
        PutFailureText("You must have a VGA monitor to run this program.\r\n");
        return kExitNoVga;
    }
    PaletteBytes startupPalette{};
    Screen::GetPalette(startupPalette.data(), 0, 256);
    const bool narrowCells = !Screen::Is9DotCells();

    // A file that cannot be read, or could not take the edits, ends the
    // program here, before anything is drawn.
    const std::string path = folders.EditorFile(kConfigFileName);
    ConfigRecord record = RecordToEdit(path);
    if (const auto why = WhyCannotSave(path))
        throw RunTimeError(EACCES, std::string(kConfigFileName) + " " + *why + ", so no change could be saved");

    InitMenus();
    Screen::ShowCursor(false);
    AddSetupMenus();
    Screen::SetPalette(record.Palette.data(), 0, 256);
    Screen::SetBrightBackgrounds(true);
    Screen::Set8DotCells();

    const std::vector<uint8_t> read = record.ToBytes();
    TakeKeptEdits(folders.state, record);
    Screen::SetPalette(record.Palette.data(), 0, 256);
    do {
        HoldEdits(folders.state, record, read);
        ChooseMenuItem();
    } while (ActOnChoice(record));

    // A failed save keeps the edits on screen: the sysop may free space and try again.
    SaveJob job;
    job.path = path;
    job.name = kConfigFileName;
    job.limit = kConfigFileLimit;
    job.read = read;
    job.mine = record.ToBytes();
    SaveDecisions decisions = ScreenDecisions(job.name, {});
    // The settings are the whole file: they go over whatever is there.
    decisions.changedFile = [] { return ChangedFileChoice::WriteOver; };
    SaveOrLeave(kConfigFileName, [&] { SaveSettled(folders.state, job, decisions); });
    PendingEdits::Drop();

    DoneMenus();
    Screen::ShowCursor(true);
    Screen::SetColor(7);
    ClearTextWindow();
    if (!narrowCells) Screen::Set9DotCells();
    Screen::SetPalette(startupPalette.data(), 0, 256);
    Screen::Done();
    return 0;
}
