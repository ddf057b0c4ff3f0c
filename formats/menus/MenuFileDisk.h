#pragma once
// LORD's menu files in the LORD directory, read and replaced whole; their
// text rules are in MenuFileText.h.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/menus/MenuCanvas.h"
#include "formats/menus/MenuFileText.h"
#include "formats/menus/MenuLoader.h"
#include "formats/menus/MenuSaver.h"

inline constexpr const char* kMenuTxtFileName = "LORDTXT.DAT";
inline constexpr const char* kMenuExtFileName = "LORDEXT.DAT";
// LORD's own menu files are a few hundred kilobytes: a file beyond this is
// refused before it is read, and a save never writes one.
inline constexpr size_t kMenuFileLimit = 32 << 20;

// Host paths of the two files.
struct MenuFilePaths {
    std::string Txt;
    std::string Ext;
    const std::string& Of(MenuSource source) const { return source == MenuSource::Ext ? Ext : Txt; }
};
// The two files in the configured LORD directory.
MenuFilePaths LordMenuFiles();

// The chooser's list; empty when LORDTXT.DAT is missing. A missing
// LORDEXT.DAT adds nothing.
std::vector<MenuEntry> ReadMenuList(const MenuFilePaths& files);
// The name of the entry's file as the sysop knows it.
inline const char* MenuFileName(const MenuEntry& entry) {
    return entry.EntrySource == MenuSource::Ext ? kMenuExtFileName : kMenuTxtFileName;
}
// The entry's file as it is now, read once; empty when it is missing.
std::vector<uint8_t> ReadMenuFile(const MenuFilePaths& files, const MenuEntry& entry);

struct MenuLoad {
    bool found = false;         // the section was there
    std::vector<uint8_t> file;  // the bytes read, to tell later whether another program changed them
};
// Loads the entry's section onto the canvas (blank when it is not found).
MenuLoad LoadMenu(MenuCanvas& canvas, LoaderState& state, const MenuFilePaths& files, const MenuEntry& entry);
// Rewrites the entry's file, whose bytes now are file and their index, with
// body as the entry's section, in one step (ReplaceFile: each save under a
// scratch name of its own, so two saves at once never rename a half-written
// file over the source). A failure leaves the source as it was. Returns the
// bytes the file now holds, or nothing, the file untouched, when they would
// be more than the tools read.
std::optional<std::vector<uint8_t>> WriteMenuSection(const MenuFilePaths& files, const MenuEntry& entry,
                                                     std::string_view file, const MenuFileIndex& index,
                                                     std::string_view body);
