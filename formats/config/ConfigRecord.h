#pragma once
// VEX.CFG: one 1095-byte record. Text fields keep all N+1 bytes, so bytes
// behind a text's characters survive a read and write.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/Display.h"  // TextColourDacIndex
#include "files/LordDirectory.h"   // kLordPathMax

// A length-prefixed text of at most N characters, N + 1 bytes in a file.
// A length byte above N is kept as read; the value is then its first N
// characters, so a bad byte never reads past the field.
template <int N>
struct PascalText {
    std::array<uint8_t, N + 1> bytes{};
    // the characters the length byte counts (at most N)
    std::string Value() const {
        const size_t length = std::min<size_t>(bytes[0], N);
        return std::string(reinterpret_cast<const char*>(bytes.data() + 1), length);
    }
    // writes length and characters only, cut to N
    void Set(std::string_view value) {
        const size_t length = std::min<size_t>(value.size(), N);
        bytes[0] = static_cast<uint8_t>(length);
        std::copy_n(value.data(), length, bytes.begin() + 1);
    }
};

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
// Reads VEX.CFG from the current directory (RunTimeError 100 when shorter).
ConfigRecord ReadConfigFile();
// Replaces VEX.CFG atomically with the record's 1095 bytes.
void WriteConfigFile(const ConfigRecord& record);
