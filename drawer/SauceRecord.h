#pragma once
// The SAUCE record that ANSI art carries at its end: 128 bytes, after a
// Ctrl-Z and an optional comment block, naming the piece, its maker and its
// width, and whether its blink bit means a bright background (iCE colours).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr size_t kSauceSize = 128;
inline constexpr uint8_t kSauceIceColours = 0x01;     // TFlags bit 0
inline constexpr uint8_t kSauceEightDotCells = 0x02;  // TFlags bits 1-2: 01
inline constexpr uint8_t kSauceNineDotCells = 0x04;   // TFlags bits 1-2: 10
inline constexpr uint8_t kSauceLetterSpacing = 0x06;  // TFlags bits 1-2

struct SauceRecord {
    std::string Title, Author, Group;  // at most 35, 20 and 20 characters
    std::string Date;                  // CCYYMMDD
    uint32_t FileSize = 0;             // the art alone
    uint8_t DataType = 1;              // character
    uint8_t FileType = 1;              // ANSi
    uint16_t Width = 80;               // TInfo1, in characters
    uint16_t Lines = 0;                // TInfo2
    uint8_t Comments = 0;
    uint8_t Flags = 0;
    std::string Font;  // TInfoS
};

// A file split into its art and its record: the art ends before the record
// and its comment block, and at the first Ctrl-Z before them.
struct ArtFile {
    std::string_view Art;
    std::optional<SauceRecord> Sauce;
};
ArtFile SplitArtFile(std::string_view file);
// The 128 bytes of the record, texts padded with blanks, the font with 0.
std::string SauceBytes(const SauceRecord& sauce);
