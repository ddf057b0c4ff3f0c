#pragma once
// VEX.CFG: one 1095-byte record. Text fields keep all N+1 bytes, so bytes
// behind a text's characters survive a read and write.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/LordDirectory.h"  // kLordPathMax
#include "formats/records/PascalText.h"
#include "text/Palette.h"

struct ConfigRecord {
    static constexpr int kSize = 1095;
    PascalText<74> Header;
    PascalText<30> ReservedA;
    PascalText<30> ReservedB;
    PaletteBytes Palette{};
    PascalText<kLordPathMax> LordPath;
    PascalText<60> ReservedC;
    PascalText<60> ReservedD;

    static ConfigRecord FromBytes(const uint8_t* bytes);  // kSize bytes
    std::vector<uint8_t> ToBytes() const;
    // A record built from scratch: zero but LordPath "C:\LORD\" and DefaultPalette.
    static ConfigRecord NewDefault();
};

struct LegacyConfigRecord {
    static constexpr int kSize = 137;
    PascalText<74> Header;
    PascalText<30> ReservedA;
    PascalText<30> ReservedB;
    static LegacyConfigRecord FromBytes(const uint8_t* bytes);  // kSize bytes
};

// The 64-colour rule with the 12 replaced entries.
const PaletteBytes& DefaultPalette();

inline constexpr const char* kConfigFileName = "VEX.CFG";
// Far more than the record: what follows it is never read.
inline constexpr size_t kConfigFileLimit = 1 << 20;
// Reads VEX.CFG at path, the editor's folder's (RunTimeError 100 when shorter).
ConfigRecord ReadConfigFile(const std::string& path);
