#include "files/StateFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "bytes/Fnv1a.h"
#include "errors/RunTimeError.h"
#include "files/FileTools.h"
#include "files/OwnFiles.h"

namespace {

// Long enough to tell one's folders apart, short enough to read.
constexpr size_t kReadablePartMax = 32;

bool IsPortable(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

std::string Home() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    if (const passwd* entry = getpwuid(geteuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return {};
}

// The state home as the XDG rules have it: a relative setting counts as none.
std::string StateHome() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') return state;
    const std::string home = Home();
    return home.empty() ? std::string() : home + "/.local/state";
}

// Makes each missing folder of path, 0700 as the XDG rules ask.
void MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
    mkdir(path.c_str(), 0700);
}

// Why a folder above VEX's own lets someone else swap what lies below it:
// one the user or root does not own, or others may write unless its sticky
// bit keeps them to their own names (/tmp); nothing when none does.
std::optional<std::string> AncestorRefusal(const std::string& folder) {
    char* real = realpath(folder.c_str(), nullptr);
    if (real == nullptr) return folder + " cannot be examined";
    const std::string resolved = real;
    free(real);  // NOLINT(cppcoreguidelines-no-malloc): realpath's own
    for (std::string above = resolved;; above = DirectoryOf(above)) {
        struct stat status {};
        if (lstat(above.c_str(), &status) != 0) return above + " cannot be examined";
        if (status.st_uid != geteuid() && status.st_uid != 0) return above + " belongs to another user";
        if ((status.st_mode & 0022) != 0 && (status.st_mode & S_ISVTX) == 0) return above + " is writable by others";
        if (above == "/" || above.empty()) return std::nullopt;
    }
}

}  // namespace

std::string StateFolderName(const std::string& editorFolder) {
    std::string readable = editorFolder.substr(editorFolder.rfind('/') + 1);
    if (readable.size() > kReadablePartMax) readable.resize(kReadablePartMax);
    for (char& c : readable)
        if (!IsPortable(c)) c = '_';
    // No hidden name, and never "." or "..".
    if (readable.empty() || readable[0] == '.') readable.insert(readable.begin(), '_');
    const uint64_t hash = Fnv1a(reinterpret_cast<const uint8_t*>(editorFolder.data()), editorFolder.size());
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return readable + "-" + hex;
}

StateFolder StateFolder::ForEditorFolder(const std::string& editorFolder) {
    const std::string home = StateHome();
    if (home.empty()) return {{}, {}};
    const std::string vexillum = AbsolutePath(home) + "/vexillum";
    const std::string path = vexillum + "/" + StateFolderName(AbsolutePath(editorFolder));
    return {path, {vexillum, path}};
}

StateFolder StateFolder::At(const std::string& path) {
    const std::string absolute = AbsolutePath(path);
    return {absolute, {absolute}};
}

std::optional<std::string> StateFolder::Refusal() const {
    if (own_.empty()) return "VEX finds no home folder to keep its state folder in; VEX keeps none of its own files";
    struct stat status {};
    if (lstat(own_.front().c_str(), &status) != 0 && errno == ENOENT) MakeFolders(DirectoryOf(own_.front()));
    for (const std::string& folder : own_)
        if (const std::optional<std::string> why = OwnFolderRefusal(folder, true))
            return "VEX's state folder " + folder + " " + *why + "; VEX keeps none of its own files there";
    if (const std::optional<std::string> why = AncestorRefusal(DirectoryOf(own_.front())))
        return "VEX's state folder " + path_ + " lies below a folder others may change (" + *why +
               "); VEX keeps none of its own files there";
    return std::nullopt;
}

std::string StateFolder::File(std::string_view name) const {
    if (const std::optional<std::string> why = Refusal()) throw RunTimeError(EACCES, *why, EACCES);
    return path_ + (path_.ends_with('/') ? "" : "/") + std::string(name);
}
