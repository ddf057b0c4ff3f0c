#include "upgrade/Upgrade.h"

#include "console/Teletype.h"
#include "files/FileIo.h"
#include "files/FileTools.h"

ConfigRecord UpgradedRecord(const LegacyConfigRecord& old) {
    // Only the texts' lengths and characters are set; everything else is a new record's.
    ConfigRecord record = ConfigRecord::NewDefault();
    record.Header.Set(old.Header.Value());
    record.ReservedA.Set(old.ReservedA.Value());
    record.ReservedB.Set(old.ReservedB.Value());
    return record;
}

int RunUpgrade() {
    if (!FileTools::Exists(kConfigFileName)) {
        PutText("VEX.CFG don't exist! Run setup to perform new install\r\n");
        return 0;
    }
    const auto old = ReadFilePrefix(kConfigFileName, LegacyConfigRecord::kSize);
    // Replaced in one step, so a failure never leaves VEX.CFG cut short.
    WriteConfigFile(UpgradedRecord(LegacyConfigRecord::FromBytes(old.data())));
    return 0;
}
