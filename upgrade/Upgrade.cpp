#include "upgrade/Upgrade.h"

#include "console/FileIo.h"
#include "console/FileTools.h"
#include "console/Teletype.h"

ConfigRecord UpgradedRecord(const LegacyConfigRecord& old) {
    ConfigRecord record;  // all zero: only the texts' lengths and characters are set
    record.Header.Set(old.Header.Value());
    record.ReservedA.Set(old.ReservedA.Value());
    record.ReservedB.Set(old.ReservedB.Value());
    record.Palette = DefaultPalette();
    record.LordPath.Set("C:\\LORD\\");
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
