#pragma once
// The floor under a save: the same durable steps as the save pipeline's,
// made straight with system calls and nothing else. The file is read once,
// its version kept (stored as the pipeline stores it, or copied as it is)
// and flushed with its folder's entry, the new bytes written beside the
// file, flushed, renamed over it, and the folder flushed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class FloorVersion { Stored, Copied };

// Saves over path what next makes of the file's bytes, keeping the version
// in versions (a folder that exists). False when a call fails.
bool FloorSave(const std::string& path, const std::string& versions, FloorVersion version,
               const std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)>& next);
