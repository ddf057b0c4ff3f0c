#pragma once
// LORDTXT.DAT and LORDEXT.DAT: named sections of CP437 text. These rules are
// shared by the list, the loader and the rewrite:
//   - a line ends at CR, LF or CR LF; a Ctrl-Z byte ends the file;
//   - a header is a line starting "@#" and longer than two characters, the
//     rest being the section's whole name;
//   - a line of just "@#" is no header (the trailer reads as one).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kEndOfFile = 0x1A;
inline constexpr std::string_view kHeaderMark = "@#";
// Written behind the last section; readers stop at its Ctrl-Z.
inline constexpr std::string_view kTrailerLine =
    "@#\x1A"
    "Edited Using Vexillum 1.6\r\n";
// The chooser shows at most this many characters of a name.
inline constexpr size_t kEntryNameMax = 8;

enum class MenuSource : uint8_t { Txt = 0, Ext = 1 };

struct MenuEntry {
    std::string Name;  // the header's whole name, used to load and save
    MenuSource EntrySource = MenuSource::Txt;
    std::string EntryName() const { return Name.substr(0, kEntryNameMax); }
    bool operator==(const MenuEntry&) const = default;
};

// One line of a menu file: its text and the bytes that ended it ("\r\n",
// "\r", "\n", or empty for a last line cut by Ctrl-Z or the end of the file).
struct MenuFileLine {
    std::string_view Text;
    std::string_view End;
};

// The bytes a reader sees: everything before the first Ctrl-Z.
std::string_view ReadableText(std::string_view file);
// The lines of a file, up to its first Ctrl-Z.
std::vector<MenuFileLine> MenuFileLines(std::string_view file);
bool IsHeader(std::string_view line);
// "@#" and the name in capitals: the one line a section is found by.
std::string HeaderFor(std::string_view name);
// The whole names of a file's headers, in file order, duplicates included.
std::vector<std::string> SectionNames(std::string_view file);
// The chooser's list: LORDTXT.DAT's sections, then LORDEXT.DAT's.
std::vector<MenuEntry> BuildMenuList(std::string_view txtFile, std::string_view extFile);

// File bytes as the readers above take them.
inline std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
