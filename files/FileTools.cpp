#include "files/FileTools.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// "*" any run of characters, "?" any one character, letters without case.
bool GlobMatch(std::string_view pattern, std::string_view name) {
    // On a mismatch the scan returns to the latest star and lets it swallow one more character;
    // earlier stars never need another try. With "*AB" and "AAB", the star first takes nothing, B
    // fails against the second A, and the retry from n = 1 matches.
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// As the DOS directory search does, "NAME.*" also finds "NAME" (so "*.*" finds everything).
bool WildMatch(std::string_view pattern, std::string_view name) {
    if (GlobMatch(pattern, name)) return true;
    // "PLAYER.*" fails above for "PLAYER" because the dot has nothing to match, so the test is
    // repeated with "PLAYER" alone. A name that contains a dot gets no second try.
    return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
           GlobMatch(pattern.substr(0, pattern.size() - 2), name);
}

// Every entry of a directory but "." and ".."; none when it cannot be read.
std::vector<std::string> Entries(const std::string& directory) {
    std::vector<std::string> names;
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());  // the same choice on every run
    return names;
}

bool EntryExists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of directory (a prefix ending in "/", or "") spelt like component.
std::string MatchComponent(const std::string& directory, std::string_view component) {
    std::string exact = std::string(component);
    if (component == "." || component == ".." || EntryExists(directory + exact)) return exact;
    for (const std::string& name : Entries(directory)) {
        if (SameIgnoringCase(name, component)) return name;
    }
    return exact;
}

}  // namespace

std::string ResolvePath(std::string_view name) {
    std::string resolved;
    if (name.starts_with('/')) resolved = "/";
    size_t start = 0;
    while (start < name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (end > start) {
            if (!resolved.empty() && !resolved.ends_with('/')) resolved += '/';
            resolved += MatchComponent(resolved, name.substr(start, end - start));
        }
        start = end + 1;
    }
    // Exists and MatchComponent join names straight onto a directory prefix, so its closing slash
    // has to survive.
    if (name.ends_with('/') && !resolved.ends_with('/')) resolved += '/';
    return resolved;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    std::string absolute = std::filesystem::absolute(path, error).lexically_normal().string();
    if (error) return path;
    while (absolute.size() > 1 && absolute.ends_with('/')) absolute.pop_back();
    return absolute;
}

std::string DirectoryOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

std::string HostDirectory(std::string_view dosPath) {
    // Empty must stay empty: the slash added below would turn the current directory into the root.
    if (dosPath.empty()) return "";
    std::string path(dosPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    const bool driveLetter = path.size() >= 2 && path[1] == ':' &&
                             ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    // "C:\LORD\" is "C:/LORD/" by now and becomes "//LORD/", whose doubled slash ResolvePath
    // drops. The letter itself is lost, so each drive maps to the host's root.
    if (driveLetter) path = "/" + path.substr(2);
    if (!path.ends_with('/')) path += '/';
    return ResolvePath(path);
}

namespace FileTools {

bool Exists(std::string_view name) {
    if (name.empty()) return false;
    const size_t slash = name.rfind('/');
    const std::string_view pattern = slash == std::string_view::npos ? name : name.substr(slash + 1);
    // A name ending in a slash, or in a dot component that Entries leaves out, cannot be found by
    // listing, so the directory itself is tested.
    if (pattern.empty() || pattern == "." || pattern == "..") return IsDirectory(ResolvePath(name));
    const std::string directory =
        slash == std::string_view::npos ? std::string() : ResolvePath(name.substr(0, slash + 1));
    const auto names = Entries(directory);
    return std::any_of(names.begin(), names.end(),
                       [pattern](const std::string& entry) { return WildMatch(pattern, entry); });
}

}  // namespace FileTools
