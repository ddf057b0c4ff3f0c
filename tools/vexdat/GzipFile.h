#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The uncompressed content of a gzip file (or a plain one); FontError on failure.
std::vector<uint8_t> ReadGzipFile(const std::string& path);
