// VEX.CFG of any bytes, in both layouts: the current record writes back the
// bytes it was read from, and an old record upgrades to a whole current one
// that keeps its texts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "setup/ConfigRecord.h"
#include "upgrade/Upgrade.h"

namespace {

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "configuration record: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= static_cast<size_t>(ConfigRecord::kSize)) {
        const ConfigRecord record = ConfigRecord::FromBytes(data);
        Check(record.ToBytes() == std::vector<uint8_t>(data, data + ConfigRecord::kSize), "bytes changed");
        Check(record.LordPath.Value().size() <= 67, "LordPath longer than its field");
    }
    if (size >= static_cast<size_t>(LegacyConfigRecord::kSize)) {
        const LegacyConfigRecord old = LegacyConfigRecord::FromBytes(data);
        const ConfigRecord upgraded = UpgradedRecord(old);
        Check(upgraded.ToBytes().size() == static_cast<size_t>(ConfigRecord::kSize), "not a whole record");
        Check(upgraded.Header.Value() == old.Header.Value() && upgraded.ReservedA.Value() == old.ReservedA.Value() &&
                  upgraded.ReservedB.Value() == old.ReservedB.Value(),
              "texts lost in the upgrade");
        Check(upgraded.Palette == DefaultPalette(), "not the default palette");
    }
    return 0;
}
