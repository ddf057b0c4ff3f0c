#include "cli/RecordSave.h"

#include <iostream>

#include "cli/CommandError.h"
#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "saving/KeptVersions.h"

namespace {

// Merges with the game's writes made meanwhile a few times over before giving up.
constexpr int kMergeTries = 5;

RecordBytes RecordAt(const std::vector<uint8_t>& file, size_t index, size_t size) {
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(index * size);
    return {first, first + static_cast<std::ptrdiff_t>(size)};
}

// The file to write, from the bytes on disk now.
std::vector<uint8_t> MergedFile(const RecordFile& file, const std::vector<EditedRecord>& edited,
                                const std::vector<uint8_t>& now) {
    const RecordKind& kind = *file.kind;
    const size_t recordsSize = kind.fixedCount > 0 ? kind.fixedCount * kind.recordSize : now.size();
    std::optional<std::vector<MergedRecord>> merged;
    if (now.size() >= recordsSize)
        merged = MergeRecords(edited, {now.begin(), now.begin() + static_cast<std::ptrdiff_t>(recordsSize)},
                              kind.recordSize);
    if (!merged)
        throw CommandError(kind.fileName +
                           " changed on disk since it was read and no longer holds the records it "
                           "held; nothing written");
    std::string both;
    for (size_t i = 0; i < merged->size(); ++i)
        if ((*merged)[i].Conflict()) both += (both.empty() ? "" : ", ") + file.Describe(i);
    if (!both.empty())
        throw CommandError(kind.fileName + " changed on disk meanwhile, and the game changed " + both +
                           " as well; nothing written. Run the command again on the file as it is now");
    std::vector<uint8_t> bytes = JoinedRecords(*merged);
    bytes.insert(bytes.end(), now.begin() + static_cast<std::ptrdiff_t>(recordsSize), now.end());
    return bytes;
}

int PrintChanges(const RecordFile& file, const std::vector<uint8_t>& now, const std::vector<uint8_t>& bytes,
                 std::ostream& out) {
    const RecordKind& kind = *file.kind;
    int changed = 0;
    for (size_t i = 0; (i + 1) * kind.recordSize <= bytes.size(); ++i) {
        const RecordBytes mine = RecordAt(bytes, i, kind.recordSize);
        const RecordBytes was = RecordAt(now, i, kind.recordSize);
        if (mine == was) continue;
        ++changed;
        const std::string where = "record " + std::to_string(i + 1) + " (" + kind.nameOf(was) + ")";
        bool shown = false;
        for (const CommandField& field : kind.fields) {
            const Json before = field.get(was);
            const Json after = field.get(mine);
            if (before == after) continue;
            out << where << ": " << field.name << ": " << before.dump() << " -> " << after.dump() << "\n";
            shown = true;
        }
        if (!shown) out << where << ": bytes that no field shows\n";
    }
    return changed;
}

}  // namespace

int SaveRecordEdits(const StateFolder& state, const RecordFile& file, const std::vector<EditedRecord>& edited,
                    bool dryRun, std::ostream& out) {
    const RecordKind& kind = *file.kind;
    for (int attempt = 0; attempt < kMergeTries; ++attempt) {
        if (!FileTools::Exists(file.path))
            throw CommandError(kind.fileName + " is gone since it was read; nothing written");
        const std::vector<uint8_t> now = ReadWholeFile(file.path, kind.fileLimit);
        const std::vector<uint8_t> bytes = MergedFile(file, edited, now);
        if (bytes == now) {
            out << kind.fileName << ": nothing to change\n";
            return 0;
        }
        // The game may write again while the merge is made: merge once more.
        if (!FileStillHolds(file.path, now)) continue;
        const int changed = PrintChanges(file, now, bytes, out);
        if (dryRun) {
            out << kind.fileName << ": " << changed << " record" << (changed == 1 ? "" : "s")
                << " would change (dry run: nothing written)\n";
            return changed;
        }
        if (const auto why = KeepVersion(state, file.path, kind.fileName))
            std::cerr << "VEX: the version of " << kind.fileName << " before this save could not be kept (" << *why
                      << "); saving anyway\n";
        ReplaceFile(state, file.path, bytes);
        out << kind.fileName << ": " << changed << " record" << (changed == 1 ? "" : "s") << " changed\n";
        return changed;
    }
    throw CommandError(kind.fileName + " keeps changing on disk; nothing written. Try again in a moment");
}
