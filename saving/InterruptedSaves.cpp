#include "saving/InterruptedSaves.h"

#include "errors/RunTimeError.h"
#include "files/FileTools.h"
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
    return FinishInterruptedRewrites(folders.state, config, [&config] { return ConfiguredLordFolder(config); });
}
