// make-demo DIR: a VEX.CFG in DIR whose LORD directory is DIR/LORD, and the
// demo LORD files there. Files that exist are left alone, so a sysop's
// edits survive the next run.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "files/FileReplace.h"
#include "files/StateFolder.h"
#include "formats/config/ConfigRecord.h"
#include "tools/demo/DemoFiles.h"

namespace {

namespace fs = std::filesystem;

// Calls make only when the file is missing, so a kept file's bytes are never built. Whatever
// already stands at the path counts as kept, even an empty file. shownAs serves the report alone;
// the write goes to file.
void WriteWhenMissing(const StateFolder& state, const fs::path& file, const std::string& shownAs,
                      const std::function<std::vector<uint8_t>()>& make) {
    if (fs::exists(file)) {
        std::printf("  kept    %s\n", shownAs.c_str());
        return;
    }
    ReplaceFile(state, file.string(), make());
    std::printf("  wrote   %s\n", shownAs.c_str());
}

// A default record with nothing but the LORD path changed, as the bytes of VEX.CFG.
std::vector<uint8_t> DemoConfig() {
    ConfigRecord record = ConfigRecord::NewDefault();
    record.LordPath.Set("LORD\\");
    return record.ToBytes();
}

// Works through the files one after another. An exception ends the run but leaves the files
// already written in place, so the next run reports those as kept and goes on with the missing
// ones.
int MakeDemo(const fs::path& dir) {
    // Makes DIR as well when it is missing, and is no error when both folders exist. It comes
    // first because the files below go into them.
    fs::create_directories(dir / "LORD");
    // DIR is the editor's folder it makes.
    const StateFolder state = StateFolder::ForEditorFolder(dir.string());
    WriteWhenMissing(state, dir / kConfigFileName, kConfigFileName, DemoConfig);
    WriteWhenMissing(state, dir / "LORD" / "PLAYER.DAT", "LORD/PLAYER.DAT", DemoPlayerFile);
    WriteWhenMissing(state, dir / "LORD" / "LENEMY.DAT", "LORD/LENEMY.DAT", DemoEnemyFile);
    WriteWhenMissing(state, dir / "LORD" / "WEAPONS.DAT", "LORD/WEAPONS.DAT", DemoWeaponFile);
    WriteWhenMissing(state, dir / "LORD" / "ARMOR.DAT", "LORD/ARMOR.DAT", DemoArmourFile);
    WriteWhenMissing(state, dir / "LORD" / "TRAINERS.DAT", "LORD/TRAINERS.DAT", DemoMasterFile);
    WriteWhenMissing(state, dir / "LORD" / "LORDTXT.DAT", "LORD/LORDTXT.DAT", DemoLordTxt);
    WriteWhenMissing(state, dir / "LORD" / "LORDEXT.DAT", "LORD/LORDEXT.DAT", DemoLordExt);
    WriteWhenMissing(state, dir / "LORD" / "TRAINTXT.DAT", "LORD/TRAINTXT.DAT", DemoTrainTxt);
    WriteWhenMissing(state, dir / "LORD" / "mail0.dat", "LORD/mail0.dat", DemoMailFile);
    // The lambda holds only a reference to the loop's file, which is enough because
    // WriteWhenMissing calls it before returning.
    for (const DemoFile& file : DemoLineFiles())
        WriteWhenMissing(state, dir / "LORD" / file.name, "LORD/" + std::string(file.name),
                         [&file] { return file.bytes; });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make-demo DIRECTORY\n", stderr);
        return 2;
    }
    try {
        return MakeDemo(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-demo: %s\n", e.what());
        return 1;
    }
}
