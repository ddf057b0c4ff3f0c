#include "saving/KeptVersions.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "errors/RunTimeError.h"
#include "files/FileDescriptor.h"
#include "files/FileIo.h"
#include "files/FileReason.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/OwnFileNames.h"
#include "files/OwnFiles.h"
#include "saving/VersionCompression.h"
#include "saving/VersionShapes.h"

namespace {

// A kept version is as large as the largest file a save writes.
constexpr size_t kVersionLimit = 64 << 20;

// The file's bytes the version holds once it passes as one of ours, whole,
// and of its file's shape; its sizes noted.
std::vector<uint8_t> ReadVersion(const StateFolder& state, KeptVersion& version) {
    const std::string path = state.File(version.InStateFolder());
    const std::vector<uint8_t> stored = ReadOwnFile(path, kVersionLimit);
    VersionContent content = ContentOfVersion(stored, kVersionLimit);
    if (content.fault) throw RunTimeError(EINVAL, path + ": " + *content.fault, EINVAL);
    if (const std::optional<std::string> fault = VersionShapeFault(version.of, content.bytes))
        throw RunTimeError(EINVAL, path + ": " + *fault + ", so it is no version of " + version.of, EINVAL);
    version.stored = stored.size();
    version.holds = content.bytes.size();
    return std::move(content.bytes);
}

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

// By their names alone: a save reads none of them.
void Prune(const std::string& folder, const std::vector<KeptVersion>& kept) {
    const auto keep = static_cast<size_t>(VersionsKept());
    for (size_t i = 0; i + keep < kept.size(); ++i) unlink((folder + "/" + kept[i].file).c_str());
}

// The newest version is one of ours stored as these bytes: a save that
// changed nothing since (a restore taken back, say) keeps no second copy.
bool NewestIs(const std::string& folder, const std::vector<KeptVersion>& kept, const std::vector<uint8_t>& stored) {
    if (kept.empty()) return false;
    const std::string newest = folder + "/" + kept.back().file;
    struct stat status {};
    if (lstat(newest.c_str(), &status) != 0 || static_cast<size_t>(status.st_size) != stored.size()) return false;
    try {
        return ReadOwnFile(newest, stored.size()) == stored;
    } catch (const RunTimeError&) {
        return false;
    }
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

std::string KeptVersion::InStateFolder() const { return std::string(kVersionsFolder) + "/" + file; }

std::optional<std::string> KeepVersion(const StateFolder& state, const std::string& path, std::string_view name,
                                       const std::vector<uint8_t>& bytes) {
    if (VersionsKept() == 0) return std::nullopt;
    if (std::optional<std::string> refused = state.Refusal()) return refused;
    try {
        const std::string folder = state.File(kVersionsFolder);
        if (const std::optional<std::string> why = OwnFolderRefusal(folder, true))
            return "its folder " + folder + " " + *why;
        const std::optional<std::vector<uint8_t>> stored = StoredVersion(bytes);
        if (!stored) return std::string("it could not be compressed");
        std::vector<KeptVersion> kept = Named(folder, name);
        if (NewestIs(folder, kept, *stored)) return std::nullopt;
        const std::string file = KeptVersionName(name, TimeStamp());
        WriteOwnFile(folder + "/" + file, *stored, VersionMode(path));
        // Its name on the disk too before the save goes on: after a power
        // loss the file's new bytes never stand without the version they replaced.
        if (!FlushDirectory(folder)) return "its folder " + folder + " could not be flushed";
        kept.push_back({file, std::string(name), {}, {}});
        Prune(folder, kept);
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

std::vector<uint8_t> VersionBytes(const StateFolder& state, const KeptVersion& version) {
    const std::string folder = state.File(kVersionsFolder);
    if (const std::optional<std::string> why = OwnFolderRefusal(folder, false))
        throw RunTimeError(EACCES, folder + " " + *why, EACCES);
    KeptVersion read = version;
    return ReadVersion(state, read);
}

void RestoreVersion(const StateFolder& state, const KeptVersion& version, const std::string& path) {
    const std::vector<uint8_t> bytes = VersionBytes(state, version);
    // The restore itself can be taken back; a version that cannot be kept does not stop it.
    try {
        if (FileTools::Exists(path)) KeepVersion(state, path, version.of, ReadWholeFile(path, kVersionLimit));
    } catch (const RunTimeError&) {
        // The file as it is cannot be read: the version is put back all the same.
    }
    ReplaceFile(state, path, bytes);
}
