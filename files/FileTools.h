#pragma once
// Names as LORD's home system sees them: not case-sensitive.
#include <string>
#include <string_view>

namespace FileTools {
// A directory search for name ("*" and "?" as wild cards, case ignored);
// true for any matching entry, directories included; false for "".
bool Exists(std::string_view name);
}  // namespace FileTools

// The host path of name: each component matched without case (an exact
// match wins); components that match nothing are kept as spelt.
std::string ResolvePath(std::string_view name);
// The path from the working directory, without "." or ".." steps or a
// slash at its end ("/" for the root); links are not followed.
std::string AbsolutePath(const std::string& path);
// The directory part of a host path: "." when it has none, "/" for the root.
std::string DirectoryOf(std::string_view path);
// A DOS-form directory ("C:\LORD\", "LORD\", "") as a host directory prefix
// ending in "/" (or "" for the current directory). The stored text is not changed.
std::string HostDirectory(std::string_view dosPath);
