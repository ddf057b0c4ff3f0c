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

MenuFilePaths LordMenuFiles() {
    return {LordFile(kMenuTxtFileName), LordFile(kMenuExtFileName), LordFile(kMenuScratchFileName)};
}

std::vector<MenuEntry> ReadMenuList(const MenuFilePaths& files) {
    if (!FileTools::Exists(files.Txt)) return {};
    const std::vector<uint8_t> txt = ReadWholeFile(files.Txt, kMenuFileLimit);
    return BuildMenuList(AsText(txt), AsText(ReadIfPresent(files.Ext)));
}

MenuLoad LoadMenu(MenuCanvas& canvas, LoaderState& state, const MenuFilePaths& files, const MenuEntry& entry) {
    MenuLoad load;
    load.file = ReadIfPresent(files.Of(entry.EntrySource));
    load.found = LoadMenuText(canvas, state, AsText(load.file), entry.Name);
    return load;
}

std::vector<uint8_t> WriteMenuSection(const MenuFilePaths& files, const MenuEntry& entry, SaveFormat format,
                                      const MenuCanvas& canvas, int lastLine) {
    const std::string& source = files.Of(entry.EntrySource);
    const std::vector<uint8_t> old = ReadWholeFile(source, kMenuFileLimit);
    const std::string rewritten = RewrittenMenuFile(AsText(old), entry.Name, format, canvas, lastLine);
    std::vector<uint8_t> bytes(rewritten.begin(), rewritten.end());
    ReplaceFileThrough(source, files.Scratch, bytes);
    return bytes;
}
