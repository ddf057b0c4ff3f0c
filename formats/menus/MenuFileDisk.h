#pragma once
// LORD's menu files in the LORD directory (and TRAINTXT.DAT, whose masters'
// speeches are sections of the same kind), read and replaced whole; their
// text rules are in MenuFileText.h.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/StateFolder.h"
#include "formats/menus/MenuCanvas.h"
#include "formats/menus/MenuFileText.h"
#include "formats/menus/MenuLoader.h"
#include "formats/menus/MenuSaver.h"

inline constexpr const char* kMenuTxtFileName = "LORDTXT.DAT";
inline constexpr const char* kMenuExtFileName = "LORDEXT.DAT";
inline constexpr const char* kMenuTrainFileName = "TRAINTXT.DAT";

// The files in the chooser's order, and the longest name a new section
// of each may take: LORD's menus take 8 characters, the speeches are
// named up to LEVEL10FEMALE.
struct MenuFileKind {
    MenuSource Source;
    const char* Name;
    size_t NameMax;
};
inline constexpr MenuFileKind kMenuFiles[] = {
    {MenuSource::Txt, kMenuTxtFileName, kEntryNameMax},
    {MenuSource::Ext, kMenuExtFileName, kEntryNameMax},
    {MenuSource::Train, kMenuTrainFileName, 13},
};
const MenuFileKind& MenuFileOf(MenuSource source);
// The file of that name, in any case.
std::optional<MenuSource> MenuSourceNamed(std::string_view fileName);
// LORD's own menu files are a few hundred kilobytes: a file beyond this is
// refused before it is read, and a save never writes one.
inline constexpr size_t kMenuFileLimit = 32 << 20;

// Host paths of the files.
struct MenuFilePaths {
    std::string Txt;
    std::string Ext;
    std::string Train;
    const std::string& Of(MenuSource source) const;
};
// The files in the configured LORD directory.
MenuFilePaths LordMenuFiles();

// A menu file as read, with its index into those very bytes. Shared, never
// copied, so that the index's views live exactly as long as the bytes.
class MenuFileSnapshot {
public:
    explicit MenuFileSnapshot(std::vector<uint8_t> bytes);
    MenuFileSnapshot(const MenuFileSnapshot&) = delete;
    MenuFileSnapshot& operator=(const MenuFileSnapshot&) = delete;
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::string_view Text() const { return AsText(bytes_); }
    const MenuFileIndex& Index() const { return index_; }

private:
    std::vector<uint8_t> bytes_;
    MenuFileIndex index_;
};
using SharedMenuFile = std::shared_ptr<const MenuFileSnapshot>;

// The menu files as the drawer last read them, read and indexed again only
// when the disk says a file changed: its size, its times, or another file
// in its place. What a save compares is always read afresh.
class MenuFileCache {
public:
    // A missing file reads as no bytes.
    SharedMenuFile Read(const std::string& path);

private:
    struct Kept;
    std::vector<std::shared_ptr<Kept>> kept_;
};

// The chooser's list; empty when LORDTXT.DAT is missing. A missing
// LORDEXT.DAT or TRAINTXT.DAT adds nothing.
std::vector<MenuEntry> ReadMenuList(MenuFileCache& cache, const MenuFilePaths& files);
// The name of the entry's file as the sysop knows it.
inline const char* MenuFileName(const MenuEntry& entry) { return MenuFileOf(entry.EntrySource).Name; }
// The entry's file as it is now, read from the disk once; empty when it is missing.
std::vector<uint8_t> ReadMenuFile(const MenuFilePaths& files, const MenuEntry& entry);

struct MenuLoad {
    bool found = false;   // the section was there
    SharedMenuFile file;  // the file read, to tell later whether another program changed it
};
// Loads the entry's section onto the canvas (blank when it is not found).
MenuLoad LoadMenu(MenuCanvas& canvas, LoaderState& state, MenuFileCache& cache, const MenuFilePaths& files,
                  const MenuEntry& entry);
// Rewrites the entry's file, whose bytes now are file, with body as the
// entry's section, in one step (ReplaceFile: each save under a scratch name
// of its own, so two saves at once never rename a half-written file over
// the source). A failure leaves the source as it was. Returns what the file
// now holds, or nothing, the file untouched, when it would be more than the
// tools read.
SharedMenuFile WriteMenuSection(const StateFolder& state, const MenuFilePaths& files, const MenuEntry& entry,
                                const MenuFileSnapshot& file, std::string_view body);
// Writes bytes as the entry's file in the same way; nothing, the file
// untouched, when they would be more than the tools read.
SharedMenuFile WriteMenuFile(const StateFolder& state, const MenuFilePaths& files, const MenuEntry& entry,
                             std::vector<uint8_t> bytes);
