#include "records/RecordEditorSave.h"

#include "files/FileReplace.h"
#include "files/LordDirectory.h"
#include "files/OwnFileNames.h"
#include "records/PlayingBox.h"
#include "saving/GameInPlay.h"
#include "saving/RecordFileSave.h"
#include "widgets/NameSearch.h"

namespace {

// The editor shows no deleted record: in a file that marks them, it holds
// the live ones and the save leaves the others out, unless they are to stay
// where they are.
std::optional<RecordEdits> EditsOf(const RecordFormat& format, const OpenedFile& edited, bool keepDeleted = false) {
    if (format.deletedName.empty()) return EditsOfAll(format, edited.read, edited.records);
    return EditsOfLive(format, edited.read, edited.records, keepDeleted);
}

std::vector<uint8_t> FileBytes(const OpenedFile& edited) { return JoinRecords({edited.records, edited.tail}); }

}  // namespace

SaveOutcome SaveRecordEdits(const StateFolder& state, const RecordLayout& layout, const OpenedFile& edited) {
    const RecordFormat& format = *layout.format;
    const std::string path = LordFile(format.fileName);
    // While the game holds the players' places no record moves: the records
    // deleted before stay where they are, and a delete waits. Rewritten in
    // place, a file keeps every record's place too.
    const GameInPlay game = WhoPlays(format, path);
    const bool inPlace = RewrittenInPlace(path);
    std::optional<RecordEdits> edits = EditsOf(format, edited, game.Any() || inPlace);
    if (game.Any() && edits && DeletedPositions(*edits).Any()) {
        switch (AskWhilePlaying(game, format.fileName, true)) {
            case WhilePlaying::Wait:
                return SaveOutcome::BackToTool;
            case WhilePlaying::LeaveUnsaved:
                PendingEdits::Drop();
                return SaveOutcome::LeftUnsaved;
            case WhilePlaying::GoAhead:
                edits = EditsOf(format, edited, inPlace);
                break;
        }
    }
    SaveJob job = RecordFileSaveJob(format, path, edited.read, edits ? MineBytes(*edits) : FileBytes(edited), edits);
    if (layout.replaceMovingPositions) {
        const PositionsGone gone = edits ? DeletedPositions(*edits) : PositionsGone();
        job.write = [&state, &layout, path = job.path, gone, &edits](const std::vector<uint8_t>& read,
                                                                     const std::vector<uint8_t>& bytes) {
            // Which records the save leaves out, as the merge with the file read just before says.
            const std::optional<std::vector<MergedRecord>> merged = edits ? MergeWithNow(*edits, read) : std::nullopt;
            layout.replaceMovingPositions(state, path, read, bytes, gone,
                                          merged ? PlacesTaken(*merged) : std::vector<int64_t>(), TimeStamp());
        };
    }
    // A record as the sysop reads its name, without colour codes.
    return SaveFromScreen(state, job, [&format](const RecordBytes& bytes) { return PlainName(NameOf(format, bytes)); });
}

void HoldRecordEdits(const StateFolder& state, const RecordLayout& layout, const OpenedFile& edited) {
    const std::optional<RecordEdits> edits = EditsOf(*layout.format, edited);
    if (edits && !AnyEdits(*edits))
        PendingEdits::Drop();
    else
        PendingEdits::Hold(state, {std::string(layout.format->fileName), edited.read, FileBytes(edited)});
}

bool ApplyKeptRecordEdits(const StateFolder& state, const RecordLayout& layout, const UnsavedEdits& edits) {
    const RecordFormat& format = *layout.format;
    // Not a whole file of the format: nothing to apply.
    if (ShapeFault(format, edits.mine.size())) return true;
    // Every record the editor held, the ones deleted in that run included.
    SplitFile mine = SplitRecords(format, edits.mine);
    return EditsSettled(SaveRecordEdits(state, layout, {std::move(mine.records), std::move(mine.tail), edits.read}));
}
