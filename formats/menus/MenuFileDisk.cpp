#include "formats/menus/MenuFileDisk.h"

#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"

namespace {

// The file's bytes, or none when it is missing.
std::vector<uint8_t> ReadIfPresent(const std::string& path) {
    return FileTools::Exists(path) ? ReadWholeFile(path, kMenuFileLimit) : std::vector<uint8_t>();
}

}  // namespace

MenuFilePaths LordMenuFiles() { return {LordFile(kMenuTxtFileName), LordFile(kMenuExtFileName)}; }

std::vector<MenuEntry> ReadMenuList(const MenuFilePaths& files) {
    if (!FileTools::Exists(files.Txt)) return {};
    const std::vector<uint8_t> txt = ReadWholeFile(files.Txt, kMenuFileLimit);
    return BuildMenuList(AsText(txt), AsText(ReadIfPresent(files.Ext)));
}

std::vector<uint8_t> ReadMenuFile(const MenuFilePaths& files, const MenuEntry& entry) {
    return ReadIfPresent(files.Of(entry.EntrySource));
}

MenuLoad LoadMenu(MenuCanvas& canvas, LoaderState& state, const MenuFilePaths& files, const MenuEntry& entry) {
    MenuLoad load;
    load.file = ReadMenuFile(files, entry);
    load.found = LoadMenuText(canvas, state, AsText(load.file), entry.Name, entry.Occurrence);
    return load;
}

std::optional<std::vector<uint8_t>> WriteMenuSection(const MenuFilePaths& files, const MenuEntry& entry,
                                                     std::string_view file, const MenuFileIndex& index,
                                                     std::string_view body) {
    const std::string rewritten = RewrittenMenuFile(file, index, entry.Name, entry.Occurrence, body);
    if (rewritten.size() > kMenuFileLimit) return std::nullopt;
    std::vector<uint8_t> bytes(rewritten.begin(), rewritten.end());
    ReplaceFile(files.Of(entry.EntrySource), bytes);
    return bytes;
}
