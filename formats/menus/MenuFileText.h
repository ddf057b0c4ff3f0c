#pragma once
// LORDTXT.DAT and LORDEXT.DAT: named sections of CP437 text. These rules are
// shared by the list, the loader and the rewrite:
//   - a line ends at CR, LF or CR LF; a Ctrl-Z byte ends the file;
//   - a header is a line starting "@#" and longer than two characters, the
//     rest being the section's whole name; names match whatever their case;
//   - a line of just "@#" is no header (the trailer reads as one), but it
//     ends the section above it as a header does.
#include <cstddef>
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

// LORDTXT.DAT, LORDEXT.DAT, and TRAINTXT.DAT, the masters' speeches.
enum class MenuSource : uint8_t { Txt = 0, Ext = 1, Train = 2 };

struct MenuEntry {
    std::string Name;  // the header's whole name as spelled, used to load and save
    MenuSource EntrySource = MenuSource::Txt;
    int Occurrence = 0;  // sections of the same name before it in its file
    std::string EntryName() const { return Name.substr(0, kEntryNameMax); }
    bool operator==(const MenuEntry&) const = default;
};

// One section as a single forward scan of the file finds it; offsets are
// into the file's bytes.
struct MenuSection {
    std::string_view Name;  // as spelled
    size_t Header = 0;      // the start of its header line
    size_t Body = 0;        // just behind the header's line end
    size_t End = 0;         // the next line that starts with "@#", or the end of the readable text
    int Occurrence = 0;
};

struct MenuFileIndex {
    std::vector<MenuSection> Sections;
    size_t Readable = 0;  // the bytes before the first Ctrl-Z
    // Headers behind that Ctrl-Z. The trailer has none, so these are
    // sections that other readers of the file still serve.
    size_t SectionsBehindEnd = 0;
};

// The bytes a reader sees: everything before the first Ctrl-Z.
std::string_view ReadableText(std::string_view file);
MenuFileIndex IndexMenuFile(std::string_view file);
bool IsHeader(std::string_view line);
bool SameName(std::string_view a, std::string_view b);
// The section of that name and occurrence; null when the file has none.
const MenuSection* FindSection(const MenuFileIndex& index, std::string_view name, int occurrence = 0);
// The whole names of a file's headers, in file order, duplicates included.
std::vector<std::string> SectionNames(std::string_view file);
// The chooser's entries for one file's sections, in file order.
std::vector<MenuEntry> MenuEntriesOf(const MenuFileIndex& index, MenuSource source);
// The chooser's list: LORDTXT.DAT's sections, then LORDEXT.DAT's.
std::vector<MenuEntry> BuildMenuList(std::string_view txtFile, std::string_view extFile);

// File bytes as the readers above take them.
inline std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
