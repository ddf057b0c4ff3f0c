#include "upgrade/Upgrade.h"

#include <sys/stat.h>

#include "console/Teletype.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "saving/SavePipeline.h"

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
    SaveJob job;
    job.path = path;
    job.name = kConfigFileName;
    job.limit = kConfigFileLimit;
    job.read = ReadWholeFile(path, kConfigFileLimit);
    job.mine = UpgradedRecord(LegacyConfigRecord::FromBytes(old.data())).ToBytes();
    // The new layout goes over whatever is there, the old one kept as a version.
    const SaveDecisions decisions{
        .writeWhenGone = [] { return true; },
        .changedFile = [] { return ChangedFileChoice::WriteOver; },
        .conflicts = {},
        .confirm = {},
        .versionNotKept =
            [](const std::string& why) {
                PutFailureText("VEX.CFG: the version before the upgrade could not be kept (" + why + ")\r\n");
            },
    };
    SaveFile(folders.state, job, decisions);
    return 0;
}
