/*
 * Reads in 16384-byte chunks until zlib's gzread returns 0 at the end or a negative error.
 */
#include "tools/vexdat/GzipFile.h"

#include <zlib.h>

#include "tools/vexdat/FontError.h"

std::vector<uint8_t> ReadGzipFile(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) throw FontError(path + ": cannot open");
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    int got;
    while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // Noted first, so that the file is closed before the throw.
    const bool failed = got < 0;
    gzclose(file);
    if (failed) throw FontError(path + ": not a readable gzip file");
    return bytes;
}
