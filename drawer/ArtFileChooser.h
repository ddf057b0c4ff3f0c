#pragma once
// Choosing a file to read art from or write it to: the files of the
// editor's folder and of LORD's folder with the given endings, and a path
// of the sysop's own typing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ArtFileEntry {
    std::string Shown;  // folder and name, as listed
    std::string Path;   // host path
};
// The regular files of the two folders whose names end (in any case) in
// one of endings, each folder's sorted by name; LORD's folder is left out
// when it is the editor's own.
std::vector<ArtFileEntry> ListArtFiles(const std::vector<std::string>& endings);

// The chosen file's host path, or nothing on Esc. The top line holds a
// typed path (Tab edits it, Enter on it takes it); the files follow.
std::optional<std::string> ChooseArtFile(std::string_view title, const std::vector<std::string>& endings,
                                         std::string typed, int screenRows);
