#pragma once
// A PNG file read back as RGB rows, for the tests of rendered screens.
#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// An empty picture when the file is no PNG.
Picture ReadPng(const std::string& path);
