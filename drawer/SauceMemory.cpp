#include "drawer/SauceMemory.h"

#include <string>
#include <vector>

#include "console/core/ProgramEnd.h"
#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"

namespace {

constexpr size_t kMemoryLimit = 1024;

}  // namespace

std::optional<SauceFields> RememberedSauce(const StateFolder& state) {
    const std::string path = state.File(kSauceMemoryFileName);
    if (!FileTools::Exists(path)) return std::nullopt;
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadWholeFile(ResolvePath(path), kMemoryLimit);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
    std::vector<std::string> lines(1);
    for (const uint8_t byte : bytes) {
        if (byte == '\n')
            lines.emplace_back();
        else if (byte != '\r')
            lines.back() += static_cast<char>(byte);
    }
    lines.resize(3);
    return SauceFields{lines[0], lines[1], lines[2]};
}

bool RememberSauce(const StateFolder& state, const SauceFields& fields) {
    const std::string text = fields.Title + "\r\n" + fields.Author + "\r\n" + fields.Group + "\r\n";
    try {
        ReplaceFile(state, ResolvePath(state.File(kSauceMemoryFileName)),
                    std::vector<uint8_t>(text.begin(), text.end()));
    } catch (const RunTimeError&) {
        return false;
    }
    return true;
}
