/*
 * Finishes saves that an earlier run left half done: rewrites first, then plans, with the lines
 * from both returned in that order. For a plan, PlayerFileOfPlan weighs three versions of the
 * player file, as the plan read it, as the plan writes it and as it is found now, and answers
 * wait, refuse or write.
 */
#include "saving/InterruptedSaves.h"

#include <algorithm>
#include <span>

#include "errors/RunTimeError.h"
#include "files/FileTools.h"
#include "files/PlannedChange.h"
#include "files/RewriteJournal.h"
#include "formats/config/ConfigRecord.h"
#include "formats/players/PlayerFormat.h"
#include "formats/records/RecordFileMerge.h"
#include "saving/GameInPlay.h"
#include "text/ColourCodes.h"
#include "text/VisibleText.h"

namespace {

std::string Names(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + VisibleText(WithoutColourCodes(name));
    return joined;
}

// A save that keeps every record's place writes them one by one, so a kill
// can leave some of them as the plan writes them: those are its own, no
// writes of the game's.
std::vector<uint8_t> WithoutOwnWrites(const ChangePlan& plan, std::vector<uint8_t> now) {
    const size_t size = kPlayerFormat.recordSize;
    // A plan that moves a record gets the found bytes back untouched: places 0, 1, 3 stop here at
    // i = 2.
    for (size_t i = 0; i < plan.places.size(); ++i)
        if (plan.places[i] != static_cast<int64_t>(i)) return now;
    const std::span<const uint8_t> read(plan.read), written(plan.bytes);
    const std::span<uint8_t> found(now);
    // Only whole records present in all three versions are compared. One that equals the plan's is
    // set back to its bytes as read, so the merge does not see it as a change by the game.
    for (size_t at = 0; at + size <= std::min({read.size(), written.size(), found.size()}); at += size)
        if (std::ranges::equal(found.subspan(at, size), written.subspan(at, size)))
            std::ranges::copy(read.subspan(at, size), found.subspan(at, size).begin());
    return now;
}

// The LORD folder VEX.CFG names, as a host path; empty without a VEX.CFG to read.
std::string ConfiguredLordFolder(const std::string& config) {
    try {
        const std::string lord = ResolvePath(HostDirectory(ReadConfigFile(config).LordPath.Value()));
        // An empty path becomes the current folder, because an empty result already means that the
        // configuration could not be read.
        return AbsolutePath(lord.empty() ? "." : lord);
    } catch (const RunTimeError&) {
        return {};
    }
}

}  // namespace

PlannedFile PlayerFileOfPlan(const ChangePlan& plan, const std::vector<uint8_t>& found) {
    // Asked before any bytes are compared, so a plan waits even when the file is unchanged.
    const GameInPlay game = WhoPlays(kPlayerFormat, plan.file);
    if (game.Any())
        return {PlannedFile::Step::Wait,
                {},
                game.playing.empty() ? "the game holds the file locked: it is running"
                                     : "the game marks " + Names(game.playing) + " as playing"};
    const std::vector<uint8_t> now = WithoutOwnWrites(plan, found);
    // With nothing read to compare against, or nothing changed since, the plan's bytes can go in
    // without a merge.
    if (plan.read.empty() || now == plan.read) return {PlannedFile::Step::Write, plan.bytes, ""};
    const std::optional<RecordEdits> edits = EditsOfPlaces(kPlayerFormat, plan.read, plan.bytes, plan.places);
    std::optional<std::vector<MergedRecord>> merged = edits ? MergeWithNow(*edits, now) : std::nullopt;
    if (!merged) return {PlannedFile::Step::Refuse, {}, "it no longer holds the players the delete was made from"};
    std::vector<std::string> gaveWay;
    for (MergedRecord& record : *merged) {
        if (!record.Conflict()) continue;
        // The name is taken before theirs is moved from and cleared; from then on the game's
        // version is the one taken.
        gaveWay.push_back(NameOf(kPlayerFormat, *record.theirs));
        record.taken = std::move(record.theirs);
        record.theirs.reset();
    }
    std::string note = "what the game wrote since is kept";
    if (!gaveWay.empty()) note += ", over the save's own edits of " + Names(gaveWay);
    return {PlannedFile::Step::Write, MergedFileBytes(kPlayerFormat, *merged, now), note};
}

std::vector<std::string> FinishInterruptedSaves(const ProgramFolders& folders) {
    const std::string config = AbsolutePath(ResolvePath(folders.EditorFile(kConfigFileName)));
    std::vector<std::string> lines =
        FinishInterruptedRewrites(folders.state, config, [&config] { return ConfiguredLordFolder(config); });
    // After the rewrites: a plan's PLAYER.DAT is then whole, as it was or as the plan made it.
    for (std::string& line : FinishInterruptedPlans(folders.state, ConfiguredLordFolder(config), PlayerFileOfPlan))
        lines.push_back(std::move(line));
    return lines;
}
