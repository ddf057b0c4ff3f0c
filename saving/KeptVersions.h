#pragma once
// The version every save replaces is kept in VEX's state folder (never in
// LORD's), so a sysop's own mistake can be taken back. Names sort by
// time: "versions/PLAYER.DAT.20261225-110300.123456" (UTC; the names and
// their time stamps are files/OwnFileNames.h's). A version is offered and
// put back only when it is one of VEX's own (files/OwnFiles.h) and has the
// shape of its file (saving/VersionShapes.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/StateFolder.h"

// The folder, in the state folder.
inline constexpr const char* kVersionsFolder = "versions";
// How many versions of each file are kept unless VEX_KEEP_VERSIONS says
// otherwise (0 keeps none).
inline constexpr int kDefaultVersionsKept = 10;
int VersionsKept();

// Keeps bytes, the file at path as the save read it, in the folder under
// name (the file as the sysop knows it, "PLAYER.DAT"), compressed
// (saving/VersionCompression.h), with the file's permissions for its group
// and others at most, flushed with its name, and removes the oldest beyond
// VersionsKept. A version that would be stored exactly as the newest one is
// not stored again. Returns why the version could not be kept, in plain
// words; a save goes on either way.
std::optional<std::string> KeepVersion(const StateFolder& state, const std::string& path, std::string_view name,
                                       const std::vector<uint8_t>& bytes);

struct KeptVersion {
    std::string file;   // its name in the folder
    std::string of;     // "PLAYER.DAT"
    std::string when;   // "2026-12-25 11:03:00.123456 UTC"
    std::string stamp;  // "20261225-110300.123456"
    size_t stored = 0;  // bytes in the folder
    size_t holds = 0;   // bytes of the file it puts back
    // "versions/PLAYER.DAT.20261225-110300.123456": its place in the state folder.
    std::string InStateFolder() const;
};
struct VersionList {
    std::vector<KeptVersion> kept;  // oldest first
    // A line for each one under a version's name that may not be put back,
    // naming it and why, or for a folder that is refused.
    std::vector<std::string> refused;
};
// The versions kept of name; of every file when name is empty.
VersionList ListVersions(const StateFolder& state, std::string_view name = {});
// The file's bytes the version holds. RunTimeError when it is no longer a
// version ListVersions offers.
std::vector<uint8_t> VersionBytes(const StateFolder& state, const KeptVersion& version);
// Puts the version back over path through the same atomic save, keeping
// the version it replaces first. RunTimeError when it cannot, or when it is
// no longer a version ListVersions offers.
void RestoreVersion(const StateFolder& state, const KeptVersion& version, const std::string& path);
