// VEX.CFG of any bytes, in both layouts: the current record writes back the
// bytes it was read from, and an old record upgrades to a whole current one
// that keeps its texts.
#include <cstdint>
#include <vector>

#include "formats/config/ConfigRecord.h"
#include "fuzz/FuzzCheck.h"
#include "upgrade/Upgrade.h"

namespace {

constexpr const char* kTarget = "configuration record";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= static_cast<size_t>(ConfigRecord::kSize)) {
        const ConfigRecord record = ConfigRecord::FromBytes(data);
        FuzzCheck(record.ToBytes() == std::vector<uint8_t>(data, data + ConfigRecord::kSize), kTarget, "bytes changed");
        FuzzCheck(record.LordPath.Value().size() <= 67, kTarget, "LordPath longer than its field");
    }
    if (size >= static_cast<size_t>(LegacyConfigRecord::kSize)) {
        const LegacyConfigRecord old = LegacyConfigRecord::FromBytes(data);
        const ConfigRecord upgraded = UpgradedRecord(old);
        FuzzCheck(upgraded.ToBytes().size() == static_cast<size_t>(ConfigRecord::kSize), kTarget, "not a whole record");
        FuzzCheck(upgraded.Header.Value() == old.Header.Value() &&
                      upgraded.ReservedA.Value() == old.ReservedA.Value() &&
                      upgraded.ReservedB.Value() == old.ReservedB.Value(),
                  kTarget, "texts lost in the upgrade");
        FuzzCheck(upgraded.Palette == DefaultPalette(), kTarget, "not the default palette");
    }
    return 0;
}
