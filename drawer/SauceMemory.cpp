/*
 * Keeps the three signature texts between exports as lines of one small file in the state folder.
 * Reading and writing both catch RunTimeError and turn it into a plain result, an empty optional
 * or false, so that error does not reach the caller.
 */
#include "drawer/SauceMemory.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "errors/RunTimeError.h"
#include "files/OwnFiles.h"

namespace {

constexpr size_t kMemoryLimit = 1024;

}  // namespace

std::optional<SauceFields> RememberedSauce(const StateFolder& state) {
    std::vector<uint8_t> bytes;
    try {
        const std::string path = state.File(kSauceMemoryFileName);
        if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
        bytes = ReadOwnFile(path, kMemoryLimit);
    } catch (const RunTimeError&) {
        return std::nullopt;  // not ours or unreadable: asked afresh
    }
    std::vector<std::string> lines(1);
    for (const uint8_t byte : bytes) {
        if (byte == '\n')
            lines.emplace_back();
        else if (byte != '\r')
            lines.back() += static_cast<char>(byte);
    }
    // Three written lines split into four pieces, the last one empty behind the final CR LF; this
    // drops it. A shorter file gets empty texts instead.
    lines.resize(3);
    return SauceFields{lines[0], lines[1], lines[2]};
}

bool RememberSauce(const StateFolder& state, const SauceFields& fields) {
    const std::string text = fields.Title + "\r\n" + fields.Author + "\r\n" + fields.Group + "\r\n";
    try {
        WriteOwnFile(state.File(kSauceMemoryFileName), std::vector<uint8_t>(text.begin(), text.end()), 0600);
    } catch (const RunTimeError&) {
        return false;
    }
    return true;
}
