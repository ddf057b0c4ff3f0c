#pragma once
// VEX.DAT, read whole at start-up and kept for the run.
#include <array>
#include <cstdint>

struct ResourceImageData {
    static constexpr int kSize = 8960;
    std::array<uint8_t, 4096> EditorFont{};    // the editor's own screens
    std::array<uint8_t, 4096> StandardFont{};  // the drawer's canvas and the user's screen after the end
    std::array<uint8_t, 768> Palette{};        // carried in the file; the editor uses VEX.CFG's
};

inline constexpr const char* kResourceFileName = "VEX.DAT";

ResourceImageData& ResourceImage();
// Reads the first 8960 bytes of VEX.DAT (RunTimeError 100 when shorter).
void ReadResourceImage();
