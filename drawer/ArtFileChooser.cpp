/*
 * Lists the art files of two folders and lets the user pick one, or a path of their own typing,
 * from a full-screen list. ChooseArtFile gathers the list once, before its key loop, and Chooser
 * then works on references to that list and to the typed path. A single number, highlight, links
 * them: 0 is the typed path and n is files[n - 1]. Each pass of the loop draws everything again
 * and then reads one key, so key handlers only have to change state.
 */
#include "drawer/ArtFileChooser.h"

#include <algorithm>
#include <filesystem>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "text/TextHelpers.h"

namespace {

constexpr int kPathColumn = 9, kPathCells = 69;
constexpr int kListTop = 4;
constexpr int kTypedMax = 255;

// Both sides are put in capitals, so "logo.Ans" matches ".ANS" and ".ans" alike.
bool EndsWithOneOf(const std::string& name, const std::vector<std::string>& endings) {
    const std::string upper = UpperText(name);
    return std::ranges::any_of(endings, [&](const std::string& ending) { return upper.ends_with(UpperText(ending)); });
}

// Prefix and name are joined as they stand, so a prefix that is not empty must already end in a
// path separator.
void AddFolder(std::vector<ArtFileEntry>& entries, const std::string& prefix, std::string_view label,
               const std::vector<std::string>& endings) {
    // Sorted apart from entries, so that each folder's files stay together in the list.
    std::vector<ArtFileEntry> found;
    std::error_code error;
    // An empty prefix reads the current folder but leaves the paths as bare names. With the error
    // code a folder that cannot be opened gives an empty loop instead of an exception.
    for (const auto& item : std::filesystem::directory_iterator(prefix.empty() ? "." : prefix, error)) {
        const std::string name = item.path().filename().string();
        if (item.is_regular_file(error) && EndsWithOneOf(name, endings))
            found.push_back({std::string(label) + name, prefix + name});
    }
    std::ranges::sort(found, {}, &ArtFileEntry::Shown);
    entries.insert(entries.end(), found.begin(), found.end());
}

// The padding to 76 cells wipes a longer name left from the last draw. The highlight goes on in a
// second write, so it covers only the text and not the whole row.
void WriteCell(int row, std::string_view text, bool highlighted) {
    const std::string shown(text.substr(0, 76));
    Screen::SetColors(15, 1);
    Screen::WriteAt(3, row, shown + RepeatChar(76 - static_cast<int>(shown.size()), ' '));
    if (highlighted) {
        Screen::SetColors(15, 7);
        Screen::WriteAt(3, row, shown.empty() ? " " : shown);
    }
}

struct Chooser {
    const std::vector<ArtFileEntry>& files;
    std::string& typed;
    int screenRows;
    int highlight = 0;  // 0 the typed path, then the files
    int top = 0;        // the file shown first

    // The rows between the path and the key line: on 25 rows 25 - 4 - 1 = 20, rows 4 to 23, with
    // the keys on row 24 and the frame on row 25.
    int Shown() const { return screenRows - kListTop - 1; }
    int Count() const { return static_cast<int>(files.size()) + 1; }

    // Any step may be passed, as the clamp stops it at either end. The list scrolls just far
    // enough to keep the highlight in view: with 20 rows shown and top 0, highlight 21 is file 20,
    // so top becomes 20 - 20 + 1 = 1. The typed path counts as file 0, which brings the list back
    // to its start.
    void Move(int by) {
        highlight = std::clamp(highlight + by, 0, Count() - 1);
        const int file = std::max(highlight - 1, 0);
        if (file < top) top = file;
        if (file >= top + Shown()) top = file - Shown() + 1;
    }

    void Draw() const {
        Screen::SetColors(11, 1);
        Screen::WriteAt(3, 2, "Path: ");
        const std::string path = typed.substr(0, kPathCells);
        Screen::SetColors(15, 1);
        Screen::WriteAt(kPathColumn, 2, path + RepeatChar(kPathCells - static_cast<int>(path.size()), ' '));
        if (highlight == 0) {
            Screen::SetColors(15, 7);
            Screen::WriteAt(kPathColumn, 2, path.empty() ? " " : path);
        }
        for (int row = 0; row < Shown(); ++row) {
            const int file = top + row;
            const bool listed = file < static_cast<int>(files.size());
            WriteCell(kListTop + row, listed ? files[static_cast<size_t>(file)].Shown : "",
                      listed && highlight == file + 1);
        }
    }

    void EditTyped() {
        highlight = 0;
        // Drawn before the edit, as the highlight may have just left a file and the main loop does
        // not draw again until the field is done.
        Draw();
        MoveCursor(kPathColumn, 2);
        Screen::InputField(typed, ' ', '\xB1', kTypedMax, 15, 1, 9, kPathCells);
    }
};

}  // namespace

std::vector<ArtFileEntry> ListArtFiles(const std::vector<std::string>& endings) {
    std::vector<ArtFileEntry> entries;
    AddFolder(entries, "", "Editor's folder  ", endings);
    const std::string lord = HostDirectory(LordDirectory());
    std::error_code error;
    // If the comparison fails it yields false, so LORD's folder is still tried; AddFolder then
    // adds nothing if it cannot be opened.
    if (!lord.empty() && !std::filesystem::equivalent(".", lord, error))
        AddFolder(entries, lord, "LORD's folder    ", endings);
    return entries;
}

std::optional<std::string> ChooseArtFile(std::string_view title, const std::vector<std::string>& endings,
                                         std::string typed, int screenRows) {
    const std::vector<ArtFileEntry> files = ListArtFiles(endings);
    Screen::ShowCursor(false);
    Screen::SetColors(9, 1);
    Screen::Box(1, 1, 80, screenRows, 1);
    Screen::SetColors(15, 1);
    Screen::WriteCentred(1, " " + std::string(title) + " ");
    Screen::SetColors(11, 1);
    Screen::WriteAt(3, screenRows - 1, "\x18\x19 Choose  Enter Take  Tab Type A Path  Esc Leave");
    // Chooser refers to this function's own copy of typed, so edits made in EditTyped are what
    // Enter later resolves.
    Chooser chooser{files, typed, screenRows};
    // A suggested path keeps the highlight on the top line, where Enter takes it at once; without
    // one the first file is the likelier choice.
    if (typed.empty() && !files.empty()) chooser.Move(1);
    for (;;) {
        chooser.Draw();
        const PcKey key = ReadPcKey();
        if (key.extended) {
            if (key.code == kScanUp) chooser.Move(-1);
            if (key.code == kScanDown) chooser.Move(1);
            if (key.code == kScanPgUp) chooser.Move(-chooser.Shown());
            if (key.code == kScanPgDn) chooser.Move(chooser.Shown());
            // A step of the whole count overshoots from every position, and Move cuts it to the
            // first or last entry.
            if (key.code == kScanHome) chooser.Move(-chooser.Count());
            if (key.code == kScanEnd) chooser.Move(chooser.Count());
            continue;
        }
        if (key.code == kKeyEsc) return std::nullopt;
        // Enter on an empty path opens the field, so an empty path is not taken as a choice.
        if (key.code == '\t' || (key.code == kKeyEnter && chooser.highlight == 0 && typed.empty())) {
            chooser.EditTyped();
        } else if (key.code == kKeyEnter) {
            if (chooser.highlight == 0) return ResolvePath(typed);
            return files[static_cast<size_t>(chooser.highlight - 1)].Path;
        }
    }
}
