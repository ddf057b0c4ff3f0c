/*
 * Makes the two kinds of save job for a menu file. A section save works its bytes out again from
 * the file as it is now, so it can merge; a whole-file save has only finished bytes, so a changed
 * file goes to the caller's choice. Both write through WriteKeeping, which also renews the
 * caller's snapshot.
 */
#include "saving/MenuFileSave.h"

#include <memory>

#include "files/FileReplace.h"
#include "formats/menus/MenuSaver.h"
#include "formats/menus/SectionText.h"

namespace {

std::vector<uint8_t> Rewritten(const MenuFileSnapshot& file, const MenuEntry& entry, std::string_view body) {
    return RewrittenMenuBytes(file.Text(), file.Index(), entry.Name, entry.Occurrence, body);
}

// The state folder and written are held by reference and must outlive the job; the path is copied.
std::function<void(const std::vector<uint8_t>&, const std::vector<uint8_t>&)> WriteKeeping(const StateFolder& state,
                                                                                           const std::string& path,
                                                                                           SharedMenuFile& written) {
    return [&state, path, &written](const std::vector<uint8_t>&, const std::vector<uint8_t>& bytes) {
        ReplaceFile(state, path, bytes);
        // Set only after the replace has returned: if that throws, written still holds the earlier
        // snapshot.
        written = std::make_shared<const MenuFileSnapshot>(bytes);
    };
}

SaveJob MenuJob(const std::string& path, const MenuEntry& entry, const std::vector<uint8_t>& read) {
    SaveJob job;
    job.path = path;
    job.name = MenuFileName(entry);
    job.limit = kMenuFileLimit;
    job.read = read;
    return job;
}

}  // namespace

SaveJob MenuSectionSaveJob(const StateFolder& state, const std::string& path, const MenuEntry& entry,
                           const SharedMenuFile& read, const std::string& sectionRead, const std::string& body,
                           SharedMenuFile& written) {
    SaveJob job = MenuJob(path, entry, read->Bytes());
    job.mine = Rewritten(*read, entry, body);
    // The section goes into the file as it is now: the game's changes to the others stay.
    const auto overNow = [entry, body](const std::vector<uint8_t>& now) {
        // The snapshot is made from now, so its index fits these bytes and not the ones first
        // read.
        return Rewritten(MenuFileSnapshot(now), entry, body);
    };
    job.merge = [overNow, entry, sectionRead](const std::vector<uint8_t>& now,
                                              const ConflictResolver&) -> std::optional<std::vector<uint8_t>> {
        // Name and occurrence pick the section. When its text is not what the sysop started from,
        // none is returned and the save asks.
        if (SectionText(AsText(now), entry.Name, entry.Occurrence) != sectionRead) return std::nullopt;
        return overNow(now);
    };
    job.writeOver = overNow;
    job.write = WriteKeeping(state, path, written);
    return job;
}

// With neither merge nor writeOver set, writing over a changed file puts after in place whole, and
// what changed on disk is lost.
SaveJob MenuFileSaveJob(const StateFolder& state, const std::string& path, const MenuEntry& entry,
                        const std::vector<uint8_t>& before, std::vector<uint8_t> after, SharedMenuFile& written) {
    SaveJob job = MenuJob(path, entry, before);
    job.mine = std::move(after);
    job.write = WriteKeeping(state, path, written);
    return job;
}

bool MenuFileFits(const std::vector<uint8_t>& bytes) { return bytes.size() <= kMenuFileLimit; }
