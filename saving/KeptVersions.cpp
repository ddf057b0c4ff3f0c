#include "saving/KeptVersions.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "errors/RunTimeError.h"
#include "files/FileIo.h"
#include "files/FileReason.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"

namespace {

// A kept version is as large as the largest file a save writes.
constexpr size_t kVersionLimit = 64 << 20;
// "20261225-110300.123456"
constexpr size_t kStampLength = 22;

}  // namespace

std::string TimeStamp() {
    timeval now{};
    gettimeofday(&now, nullptr);
    tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d.%06ld", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long>(now.tv_usec));
    return text;
}

namespace {

bool IsStamp(std::string_view text) {
    if (text.size() != kStampLength) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 ? c != '-' : i == 15 ? c != '.' : (c < '0' || c > '9')) return false;
    }
    return true;
}

std::string Readable(std::string_view stamp) {
    const std::string s(stamp);
    return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) + ":" + s.substr(11, 2) +
           ":" + s.substr(13, 2) + " UTC";
}

void Prune(std::string_view name) {
    std::vector<KeptVersion> kept = ListVersions(name);
    const auto keep = static_cast<size_t>(VersionsKept());
    for (size_t i = 0; i + keep < kept.size(); ++i) unlink(kept[i].Path().c_str());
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

std::string KeptVersion::Path() const { return std::string(kVersionsFolder) + "/" + file; }

std::optional<std::string> KeepVersion(const std::string& path, std::string_view name) {
    if (VersionsKept() == 0) return std::nullopt;
    try {
        if (!FileTools::Exists(path)) return std::nullopt;
        const std::vector<uint8_t> bytes = ReadWholeFile(path, kVersionLimit);
        std::error_code error;
        if ((mkdir(kVersionsFolder, 0700) != 0 && errno != EEXIST) ||
            !std::filesystem::is_directory(kVersionsFolder, error))
            return std::string("its folder ") + kVersionsFolder + " cannot be made";
        ReplaceFile(std::string(kVersionsFolder) + "/" + std::string(name) + "." + TimeStamp(), bytes);
        Prune(name);
        return std::nullopt;
    } catch (const RunTimeError& e) {
        return PlainFileReason(e);
    }
}

std::vector<KeptVersion> ListVersions(std::string_view name) {
    std::vector<KeptVersion> versions;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kVersionsFolder, error)) {
        const std::string file = entry.path().filename().string();
        if (file.size() < kStampLength + 2 || file[file.size() - kStampLength - 1] != '.') continue;
        const std::string of = file.substr(0, file.size() - kStampLength - 1);
        const std::string stamp = file.substr(file.size() - kStampLength);
        if (!IsStamp(stamp) || (!name.empty() && of != name) || !entry.is_regular_file(error)) continue;
        versions.push_back({file, of, Readable(stamp)});
    }
    const auto byTime = [](const KeptVersion& v) {
        return std::pair(v.file.substr(v.file.size() - kStampLength), v.file);
    };
    std::sort(versions.begin(), versions.end(),
              [&byTime](const KeptVersion& a, const KeptVersion& b) { return byTime(a) < byTime(b); });
    return versions;
}

void RestoreVersion(const KeptVersion& version, const std::string& path) {
    const std::vector<uint8_t> bytes = ReadWholeFile(version.Path(), kVersionLimit);
    // The restore itself can be taken back; a version that cannot be kept does not stop it.
    KeepVersion(path, version.of);
    ReplaceFile(path, bytes);
}
