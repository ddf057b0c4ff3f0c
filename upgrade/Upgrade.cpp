#include "upgrade/Upgrade.h"

#include <sys/stat.h>

#include "console/Teletype.h"
#include "files/FileIo.h"
#include "files/FileTools.h"

namespace {

// A file that already holds a whole current record keeps the sysop's LORD
// path and palette: rewriting it from its first bytes would reset them.
bool AlreadyCurrent(const std::string& path) {
    struct stat st {};
    return stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= ConfigRecord::kSize;
}

}  // namespace

ConfigRecord UpgradedRecord(const LegacyConfigRecord& old) {
    // Only the texts' lengths and characters are set; everything else is a new record's.
    ConfigRecord record = ConfigRecord::NewDefault();
    record.Header.Set(old.Header.Value());
    record.ReservedA.Set(old.ReservedA.Value());
    record.ReservedB.Set(old.ReservedB.Value());
    return record;
}

int RunUpgrade(const ProgramFolders& folders) {
    const std::string path = folders.EditorFile(kConfigFileName);
    if (!FileTools::Exists(path)) {
        // Nothing was converted: said on standard error.
        PutFailureText("VEX.CFG don't exist! Run setup to perform new install\r\n");
        return 1;
    }
    if (AlreadyCurrent(path)) {
        PutText("VEX.CFG is already current; nothing was changed\r\n");
        return 0;
    }
    const auto old = ReadFilePrefix(path, LegacyConfigRecord::kSize);
    // Replaced in one step, so a failure never leaves VEX.CFG cut short.
    WriteConfigFile(folders.state, path, UpgradedRecord(LegacyConfigRecord::FromBytes(old.data())));
    return 0;
}
