#include "saving/KeptVersions.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "errors/RunTimeError.h"
#include "files/FileIo.h"
#include "files/FileReason.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/OwnFileNames.h"
#include "files/OwnFiles.h"
#include "saving/VersionShapes.h"

namespace {

// A kept version is as large as the largest file a save writes.
constexpr size_t kVersionLimit = 64 << 20;

// Its names, of name's versions when it is not empty; nothing for a missing folder.
std::vector<KeptVersion> Named(const std::string& folder, std::string_view name) {
    std::vector<KeptVersion> versions;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return versions;
    while (const dirent* entry = readdir(dir)) {
        const std::optional<OwnFileName> kept = ParseOwnFileName(entry->d_name);
        if (!kept || kept->kind != OwnFileKind::kKeptVersion || (!name.empty() && kept->file != name)) continue;
        versions.push_back({entry->d_name, kept->file, ReadableTimeStamp(kept->stamp), kept->stamp});
    }
    closedir(dir);
    std::sort(versions.begin(), versions.end(), [](const KeptVersion& a, const KeptVersion& b) {
        return std::pair(a.stamp, a.file) < std::pair(b.stamp, b.file);
    });
    return versions;
}

void Prune(const StateFolder& state, std::string_view name) {
    const std::vector<KeptVersion> kept = ListVersions(state, name).kept;
    const auto keep = static_cast<size_t>(VersionsKept());
    for (size_t i = 0; i + keep < kept.size(); ++i) unlink(state.File(kept[i].InStateFolder()).c_str());
}

// The file's permissions for its group and others, never more; the owner reads and writes.
mode_t VersionMode(const std::string& path) {
    struct stat status {};
    if (stat(ResolvePath(path).c_str(), &status) != 0) return 0600;
    return (status.st_mode & 0066) | 0600;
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

std::vector<uint8_t> ReadVersion(const StateFolder& state, const KeptVersion& version) {
    const std::string path = state.File(version.InStateFolder());
    std::vector<uint8_t> bytes = ReadOwnFile(path, kVersionLimit);
    if (const std::optional<std::string> fault = VersionShapeFault(version.of, bytes))
        throw RunTimeError(EINVAL, path + ": " + *fault + ", so it is no version of " + version.of, EINVAL);
    return bytes;
}

std::string KeptVersion::InStateFolder() const { return std::string(kVersionsFolder) + "/" + file; }

std::optional<std::string> KeepVersion(const StateFolder& state, const std::string& path, std::string_view name) {
    if (VersionsKept() == 0) return std::nullopt;
    if (std::optional<std::string> refused = state.Refusal()) return refused;
    try {
        if (!FileTools::Exists(path)) return std::nullopt;
        const std::vector<uint8_t> bytes = ReadWholeFile(path, kVersionLimit);
        const std::string folder = state.File(kVersionsFolder);
        if (const std::optional<std::string> why = OwnFolderRefusal(folder, true))
            return "its folder " + folder + " " + *why;
        WriteOwnFile(folder + "/" + KeptVersionName(name, TimeStamp()), bytes, VersionMode(path));
        Prune(state, name);
        return std::nullopt;
    } catch (const RunTimeError& e) {
        return PlainFileReason(e);
    }
}

VersionList ListVersions(const StateFolder& state, std::string_view name) {
    VersionList list;
    if (std::optional<std::string> refused = state.Refusal()) {
        list.refused.push_back(*refused);
        return list;
    }
    const std::string folder = state.File(kVersionsFolder);
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) return list;  // none kept yet
    if (const std::optional<std::string> why = OwnFolderRefusal(folder, false)) {
        list.refused.push_back(folder + " " + *why + "; no version in it is offered");
        return list;
    }
    for (KeptVersion& version : Named(folder, name)) {
        try {
            ReadVersion(state, version);
            list.kept.push_back(std::move(version));
        } catch (const RunTimeError& e) {
            list.refused.emplace_back(e.what());
        }
    }
    return list;
}

void RestoreVersion(const StateFolder& state, const KeptVersion& version, const std::string& path) {
    const std::string folder = state.File(kVersionsFolder);
    if (const std::optional<std::string> why = OwnFolderRefusal(folder, false))
        throw RunTimeError(EACCES, folder + " " + *why, EACCES);
    const std::vector<uint8_t> bytes = ReadVersion(state, version);
    // The restore itself can be taken back; a version that cannot be kept does not stop it.
    KeepVersion(state, path, version.of);
    ReplaceFile(state, path, bytes);
}
