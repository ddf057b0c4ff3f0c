#include "saving/InterruptedSaves.h"

#include "errors/RunTimeError.h"
#include "files/FileTools.h"
#include "files/PlannedChange.h"
#include "files/RewriteJournal.h"
#include "formats/config/ConfigRecord.h"

namespace {

// The LORD folder VEX.CFG names, as a host path; empty without a VEX.CFG to read.
std::string ConfiguredLordFolder(const std::string& config) {
    try {
        const std::string lord = ResolvePath(HostDirectory(ReadConfigFile(config).LordPath.Value()));
        return AbsolutePath(lord.empty() ? "." : lord);
    } catch (const RunTimeError&) {
        return {};
    }
}

}  // namespace

std::vector<std::string> FinishInterruptedSaves(const ProgramFolders& folders) {
    const std::string config = AbsolutePath(ResolvePath(folders.EditorFile(kConfigFileName)));
    std::vector<std::string> lines =
        FinishInterruptedRewrites(folders.state, config, [&config] { return ConfiguredLordFolder(config); });
    // After the rewrites: a plan's PLAYER.DAT is then whole, as it was or as the plan made it.
    for (std::string& line : FinishInterruptedPlans(folders.state, ConfiguredLordFolder(config)))
        lines.push_back(std::move(line));
    return lines;
}
