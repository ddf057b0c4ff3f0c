/*
 * Runs the checks in a fixed order and gathers their results in one list of findings, each either
 * damage or a note; a file that is missing or cannot be read becomes a finding, not the end of the
 * run. The order matters: the check of VEX.CFG also sets the LORD directory, which the later
 * LordFile paths need, and the check of the player file gives the count that the mail check takes.
 * Without a usable directory the run stops early with what it has. Check then prints the list and
 * turns it into the exit code.
 */
#include "cli/CheckCommand.h"

#include <dirent.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/FileChecks.h"
#include "cli/RecordKind.h"
#include "cli/Told.h"
#include "errors/RunTimeError.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "formats/config/ConfigRecord.h"
#include "formats/enemies/EnemyFile.h"
#include "formats/lines/LineFile.h"
#include "formats/menus/MenuFileDisk.h"
#include "formats/players/PlayerFile.h"
#include "formats/vexdat/ResourceImageData.h"
#include "formats/vexdat/ResourceSearch.h"

namespace {

constexpr size_t kConfigLimit = 1 << 20;

enum class IfMissing { Damage, Note };

// Reads the file and checks it; a file that cannot be read is damage.
void CheckFile(const std::string& path, const std::string& name, size_t limit, IfMissing missing,
               const std::function<Findings(const std::vector<uint8_t>&)>& check, Findings& findings) {
    // Asked before reading, so that absence can be a mere note, while a file that is there but
    // cannot be read is damage whatever missing says.
    if (!FileTools::Exists(path)) {
        findings.push_back({missing == IfMissing::Damage, name + ": missing"});
        return;
    }
    try {
        // The findings are added only once check has returned: a RunTimeError thrown by the check
        // itself ends in the same handler, as one finding in place of those it had gathered.
        const Findings found = check(ReadWholeFile(path, limit));
        findings.insert(findings.end(), found.begin(), found.end());
    } catch (const RunTimeError& e) {
        findings.push_back({true, name + ": cannot be read: " + e.what()});
    }
}

std::vector<std::string> NamesIn(const std::string& directory) {
    std::vector<std::string> names;
    // A directory that cannot be opened gives an empty list, not an error. "." and ".." are among
    // the names.
    if (DIR* dir = opendir(directory.empty() ? "." : directory.c_str())) {
        while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

Findings CheckAll(const ProgramFolders& folders) {
    Findings findings;
    bool lordKnown = false;
    CheckFile(
        folders.EditorFile(kConfigFileName), kConfigFileName, kConfigLimit, IfMissing::Damage,
        [&lordKnown](const std::vector<uint8_t>& file) {
            // A file shorter than one record gives no path, and lordKnown stays false. The path is
            // taken before CheckConfig judges the file, so damage found there does not keep the
            // LORD files from being checked.
            if (file.size() >= ConfigRecord::kSize) {
                SetLordDirectory(ConfigRecord::FromBytes(file.data()).LordPath.Value());
                lordKnown = true;
            }
            return CheckConfig(file);
        },
        findings);
    // Where the editor would find it, an install's data folder included.
    const std::optional<std::string> vexDat = FindResourceFile(folders.editor);
    // When the search finds nothing, the path in the editor's folder is passed on, so that
    // CheckFile reports the file as missing.
    CheckFile(vexDat.value_or(folders.EditorFile(kResourceFileName)), kResourceFileName, kConfigLimit, IfMissing::Note,
              CheckVexDat, findings);
    if (!lordKnown) return findings;
    const std::string lord = HostDirectory(LordDirectory());
    // One finding about the directory stands in for a "missing" line on each file in it.
    if (!lord.empty() && !FileTools::Exists(lord.substr(0, lord.size() - 1))) {
        findings.push_back({true, "VEX.CFG: LordPath \"" + LordDirectory() + "\" names no directory here"});
        return findings;
    }
    int livePlayers = 0;
    bool players = false;
    CheckFile(
        LordFile(kPlayerFileName), kPlayerFileName, kPlayerFileLimit, IfMissing::Note,
        [&](const std::vector<uint8_t>& file) {
            // Reached only when the file was read. Otherwise players stays false and the mail
            // check is left out, as livePlayers would still be 0 without meaning that nobody
            // plays.
            players = true;
            return CheckPlayers(file, livePlayers);
        },
        findings);
    if (players) {
        const Findings mail = CheckMailFiles(NamesIn(ResolvePath(lord)), livePlayers);
        findings.insert(findings.end(), mail.begin(), mail.end());
    }
    CheckFile(LordFile(kEnemyFileName), kEnemyFileName, kEnemyFileLimit, IfMissing::Damage, CheckEnemies, findings);
    // Older folders may lack the shops' and the masters' files; VEX opens none of them unasked.
    for (const RecordKind* kind : {&WeaponKind(), &ArmourKind(), &MasterKind()})
        CheckFile(
            LordFile(kind->fileName), kind->fileName, kind->format->fileLimit, IfMissing::Note,
            [kind](const std::vector<uint8_t>& file) { return CheckRecordFile(*kind, file); }, findings);
    for (const MenuFileKind& kind : kMenuFiles)
        CheckFile(
            LordFile(kind.Name), kind.Name, kMenuFileLimit,
            kind.Source == MenuSource::Txt ? IfMissing::Damage : IfMissing::Note,
            [&kind](const std::vector<uint8_t>& file) { return CheckMenuFile(kind.Name, file); }, findings);
    for (const LineFileType& type : LineFileTypes())
        CheckFile(
            LordFile(type.fileName), std::string(type.fileName), kLineFileLimit, IfMissing::Note,
            [&type](const std::vector<uint8_t>& file) { return CheckLineFile(type.fileName, file); }, findings);
    return findings;
}

int Check(const ProgramFolders& folders) {
    const Findings findings = CheckAll(folders);
    int damaged = 0;
    for (const Finding& finding : findings) {
        // Five findings with two damaged end in "2 damaged (3 notes)" and exit code 1; notes alone
        // leave it at 0.
        damaged += finding.damage ? 1 : 0;
        PrintLine(std::cout, (finding.damage ? "damaged: " : "note: ") + finding.text);
    }
    std::cout << (damaged == 0 ? "no damage found" : std::to_string(damaged) + " damaged") << " ("
              << findings.size() - static_cast<size_t>(damaged) << " notes)\n";
    return damaged == 0 ? 0 : 1;
}

}  // namespace

void AddCheckCommand(CLI::App& app, CommandRun& run) {
    CLI::App* check = app.add_subcommand(
        "check",
        "Read VEX.CFG, VEX.DAT and every LORD file the tools know, and say what is damaged (exit 1) and "
        "what is odd but harmless (notes); writes nothing");
    WhenChosen(check, run, [](const ProgramFolders& folders) { return Check(folders); });
}
