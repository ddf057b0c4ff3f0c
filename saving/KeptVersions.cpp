#include "saving/KeptVersions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "errors/RunTimeError.h"
#include "files/FileIo.h"
#include "files/FileReason.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/OwnFileNames.h"

namespace {

// A kept version is as large as the largest file a save writes.
constexpr size_t kVersionLimit = 64 << 20;

void Prune(const StateFolder& state, std::string_view name) {
    std::vector<KeptVersion> kept = ListVersions(state, name);
    const auto keep = static_cast<size_t>(VersionsKept());
    for (size_t i = 0; i + keep < kept.size(); ++i) unlink(state.File(kept[i].InStateFolder()).c_str());
}

}  // namespace

int VersionsKept() {
    const char* setting = std::getenv("VEX_KEEP_VERSIONS");
    if (setting == nullptr || *setting == '\0') return kDefaultVersionsKept;
    char* end = nullptr;
    const long count = std::strtol(setting, &end, 10);
    if (*end != '\0' || count < 0) return kDefaultVersionsKept;
    return static_cast<int>(std::min(count, 100000L));
}

std::string KeptVersion::InStateFolder() const { return std::string(kVersionsFolder) + "/" + file; }

std::optional<std::string> KeepVersion(const StateFolder& state, const std::string& path, std::string_view name) {
    if (VersionsKept() == 0) return std::nullopt;
    try {
        if (!FileTools::Exists(path)) return std::nullopt;
        const std::vector<uint8_t> bytes = ReadWholeFile(path, kVersionLimit);
        const std::string folder = state.File(kVersionsFolder);
        std::error_code error;
        if ((mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) || !std::filesystem::is_directory(folder, error))
            return std::string("its folder ") + kVersionsFolder + " cannot be made";
        ReplaceFile(state, folder + "/" + KeptVersionName(name, TimeStamp()), bytes);
        Prune(state, name);
        return std::nullopt;
    } catch (const RunTimeError& e) {
        return PlainFileReason(e);
    }
}

std::vector<KeptVersion> ListVersions(const StateFolder& state, std::string_view name) {
    std::vector<KeptVersion> versions;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(state.File(kVersionsFolder), error)) {
        const std::string file = entry.path().filename().string();
        const std::optional<OwnFileName> kept = ParseOwnFileName(file);
        if (!kept || kept->kind != OwnFileKind::kKeptVersion || (!name.empty() && kept->file != name) ||
            !entry.is_regular_file(error))
            continue;
        versions.push_back({file, kept->file, ReadableTimeStamp(kept->stamp), kept->stamp});
    }
    std::sort(versions.begin(), versions.end(), [](const KeptVersion& a, const KeptVersion& b) {
        return std::pair(a.stamp, a.file) < std::pair(b.stamp, b.file);
    });
    return versions;
}

void RestoreVersion(const StateFolder& state, const KeptVersion& version, const std::string& path) {
    const std::vector<uint8_t> bytes = ReadWholeFile(state.File(version.InStateFolder()), kVersionLimit);
    // The restore itself can be taken back; a version that cannot be kept does not stop it.
    KeepVersion(state, path, version.of);
    ReplaceFile(state, path, bytes);
}
