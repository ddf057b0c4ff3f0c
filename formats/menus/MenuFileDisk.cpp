/*
 * Reads the menu files as shared snapshots and writes them back whole. ReadMenuList and LoadMenu
 * go through MenuFileCache, which compares a file's stamp before it hands out the kept snapshot;
 * ReadMenuFile goes past the cache to the disk. WriteMenuSection builds the new bytes and leaves
 * the size check and the replacing to WriteMenuFile. Neither updates the cache: a later Read
 * notices the new stamp and reads again.
 */
#include "formats/menus/MenuFileDisk.h"

#include <sys/stat.h>

#include <algorithm>

#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"

namespace {

// The file's bytes, or none when it is missing.
std::vector<uint8_t> ReadIfPresent(const std::string& path) {
    return FileTools::Exists(path) ? ReadWholeFile(path, kMenuFileLimit) : std::vector<uint8_t>();
}

// What the disk says of a file: it changed when any of this did. A
// missing file has none.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    // The change time also catches a rewrite of equal length whose modification time was set back.
    timespec modified{}, changed{};
    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FileStamp> StampOf(const std::string& hostPath) {
    struct stat status {};
    if (stat(hostPath.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

}  // namespace

// The index holds views into the bytes, so it is built from the member after the move, not from
// the parameter. This needs bytes_ declared before index_, as members are initialised in that
// order.
MenuFileSnapshot::MenuFileSnapshot(std::vector<uint8_t> bytes)
    : bytes_(std::move(bytes)), index_(IndexMenuFile(AsText(bytes_))) {}

struct MenuFileCache::Kept {
    std::string path;
    std::string found;  // the name it was found under, whatever its case
    std::optional<FileStamp> stamp;
    SharedMenuFile file;
};

SharedMenuFile MenuFileCache::Read(const std::string& path) {
    // Paths are compared exactly, so two spellings of one file get an entry each.
    auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const auto& k) { return k->path == path; });
    if (kept == kept_.end()) kept = kept_.insert(kept_.end(), std::make_shared<Kept>(Kept{path, {}, {}, nullptr}));
    Kept& entry = **kept;
    // Taken before the read: a change while it reads makes the next look
    // read again. The name is looked for again only when it is not there.
    std::optional<FileStamp> now = entry.found.empty() ? std::nullopt : StampOf(entry.found);
    if (!now) {
        entry.found = ResolvePath(path);
        now = StampOf(entry.found);
    }
    // The null test serves the first call, when a missing file's empty stamp equals the empty one
    // in the new entry. Later that equality saves work: a file still missing keeps its empty
    // snapshot. The stamp is stored last, so if the read throws, the old pair stays and the next
    // call tries again. Callers holding the former snapshot keep it alive.
    if (entry.file == nullptr || now != entry.stamp) {
        entry.file = std::make_shared<const MenuFileSnapshot>(ReadIfPresent(path));
        entry.stamp = now;
    }
    return entry.file;
}

const MenuFileKind& MenuFileOf(MenuSource source) {
    for (const MenuFileKind& kind : kMenuFiles)
        if (kind.Source == source) return kind;
    return kMenuFiles[0];
}

std::optional<MenuSource> MenuSourceNamed(std::string_view fileName) {
    for (const MenuFileKind& kind : kMenuFiles)
        if (SameName(fileName, kind.Name)) return kind.Source;
    return std::nullopt;
}

const std::string& MenuFilePaths::Of(MenuSource source) const {
    switch (source) {
        case MenuSource::Ext:
            return Ext;
        case MenuSource::Train:
            return Train;
        case MenuSource::Txt:
            break;
    }
    return Txt;
}

MenuFilePaths LordMenuFiles() {
    return {LordFile(kMenuTxtFileName), LordFile(kMenuExtFileName), LordFile(kMenuTrainFileName)};
}

std::vector<MenuEntry> ReadMenuList(MenuFileCache& cache, const MenuFilePaths& files) {
    if (!FileTools::Exists(files.Txt)) return {};
    std::vector<MenuEntry> list;
    // Each MenuEntry owns its name, so the list does not depend on the snapshots staying in the
    // cache.
    for (const MenuFileKind& kind : kMenuFiles)
        for (MenuEntry& entry : MenuEntriesOf(cache.Read(files.Of(kind.Source))->Index(), kind.Source))
            list.push_back(std::move(entry));
    return list;
}

std::vector<uint8_t> ReadMenuFile(const MenuFilePaths& files, const MenuEntry& entry) {
    return ReadIfPresent(files.Of(entry.EntrySource));
}

MenuLoad LoadMenu(MenuCanvas& canvas, LoaderState& state, MenuFileCache& cache, const MenuFilePaths& files,
                  const MenuEntry& entry) {
    MenuLoad load{false, cache.Read(files.Of(entry.EntrySource))};
    // The section points into the index of load.file, which keeps it valid while LoadSection runs,
    // whatever the cache does.
    const MenuSection* section = FindSection(load.file->Index(), entry.Name, entry.Occurrence);
    load.found = section != nullptr;
    if (section)
        LoadSection(canvas, state, load.file->Text(), *section);
    else
        LoadNothing(canvas, state);
    return load;
}

SharedMenuFile WriteMenuSection(const StateFolder& state, const MenuFilePaths& files, const MenuEntry& entry,
                                const MenuFileSnapshot& file, std::string_view body) {
    return WriteMenuFile(state, files, entry,
                         RewrittenMenuBytes(file.Text(), file.Index(), entry.Name, entry.Occurrence, body));
}

SharedMenuFile WriteMenuFile(const StateFolder& state, const MenuFilePaths& files, const MenuEntry& entry,
                             std::vector<uint8_t> bytes) {
    // Checked before the disk is touched: 33554432 bytes still pass, one more does not.
    if (bytes.size() > kMenuFileLimit) return nullptr;
    // Write first, move after: the move below empties the vector. If the replacing throws, no
    // snapshot is returned for bytes that never reached the file.
    ReplaceFile(state, files.Of(entry.EntrySource), bytes);
    return std::make_shared<const MenuFileSnapshot>(std::move(bytes));
}
