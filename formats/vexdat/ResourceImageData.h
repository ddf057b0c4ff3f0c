#pragma once
// VEX.DAT: the editor's two character sets and a palette. The editor reads
// it and the build's own tool writes it, both through this one layout.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "text/Palette.h"

inline constexpr const char* kResourceFileName = "VEX.DAT";

struct ResourceImageData {
    static constexpr int kSize = 8960;
    std::array<uint8_t, 4096> EditorFont{};    // the editor's own screens
    std::array<uint8_t, 4096> StandardFont{};  // the drawer's canvas and the user's screen after the end
    PaletteBytes Palette{};                    // carried in the file; the editor uses VEX.CFG's

    static ResourceImageData FromBytes(const uint8_t* bytes);  // kSize bytes
    std::vector<uint8_t> ToBytes() const;
};

// The parts in file order; visit gets each part's bytes.
template <class Image, class Visit>
void ResourceImageParts(Image& image, Visit&& visit) {
    visit(image.EditorFont);
    visit(image.StandardFont);
    visit(image.Palette);
}

inline ResourceImageData ResourceImageData::FromBytes(const uint8_t* bytes) {
    ResourceImageData image;
    ResourceImageParts(image, [&bytes](auto& part) {
        std::copy_n(bytes, part.size(), part.begin());
        bytes += part.size();
    });
    return image;
}

inline std::vector<uint8_t> ResourceImageData::ToBytes() const {
    std::vector<uint8_t> out;
    out.reserve(kSize);
    ResourceImageParts(*this, [&out](const auto& part) { out.insert(out.end(), part.begin(), part.end()); });
    return out;
}
