#pragma once
// Kept versions are stored as zstd frames with their checksum: a 16 MB
// menu file of text takes about a fifth of its size, and a damaged version
// is told from a good one. libzstd is loaded for the first version kept or
// read, so a start that saves nothing never maps it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a version of bytes is stored as: a zstd frame, or the bytes
// themselves where libzstd cannot be loaded. Nothing when neither can be
// told apart from the other (the bytes begin as a frame and libzstd is missing).
std::optional<std::vector<uint8_t>> StoredVersion(const std::vector<uint8_t>& bytes);

// The file's bytes from what a version is stored as: a frame decompressed,
// anything else as it is (kept by an earlier VEX). Why not, in plain words,
// when the frame is damaged, holds more than limit or cannot be read here.
struct VersionContent {
    std::vector<uint8_t> bytes;
    std::optional<std::string> fault;
};
VersionContent ContentOfVersion(const std::vector<uint8_t>& stored, size_t limit);
