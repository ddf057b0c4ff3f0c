#include "formats/players/PlayerMailMoves.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

#include "files/FileDescriptor.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/OwnFileNames.h"
#include "files/PlannedChange.h"
#include "formats/players/PlayerFormat.h"

namespace {

// The mail files in the folder by number; where two spellings name one
// number, the exact one, as a name is resolved.
std::map<int, std::string> MailFiles(const std::string& folder) {
    std::map<int, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<OwnFileName> mail = ParseOwnFileName(name);
        if (!mail || mail->kind != OwnFileKind::kMail) continue;
        const int number = mail->mail;
        if (!files.contains(number) || name == MailFileName(number)) files[number] = entry.path().string();
    }
    return files;
}

std::vector<PlannedRename> PlannedMoves(const std::string& folder, const PositionsGone& gone,
                                        const std::string& stamp) {
    std::vector<PlannedRename> moves;
    const std::map<int, std::string> mail = MailFiles(folder);
    // Set aside first: their numbers are the first targets of the moves after them.
    for (const auto& [number, file] : mail)
        if (!gone.After(number)) moves.push_back({file, folder + "/" + SetAsideMailName(number, stamp)});
    for (const auto& [number, file] : mail) {
        const std::optional<int> after = gone.After(number);
        if (after && *after != number) moves.push_back({file, folder + "/" + MailFileName(*after)});
    }
    return moves;
}

}  // namespace

void ReplacePlayersMovingMail(const StateFolder& state, const std::string& path, const std::vector<uint8_t>& read,
                              const std::vector<uint8_t>& bytes, const PositionsGone& gone,
                              const std::vector<int64_t>& places, const std::string& stamp) {
    const std::string file = AbsolutePath(ResolvePath(path));
    const std::string folder = DirectoryOf(file);
    std::vector<PlannedRename> moves = gone.Any() ? PlannedMoves(folder, gone, stamp) : std::vector<PlannedRename>();
    // In place, record by record: a change that would move records is refused there.
    const auto replace = [&](const std::vector<uint8_t>& newBytes) {
        ReplaceRecordFile(state, path, read, newBytes, {kPlayerFormat.recordSize, kPlayerFormat.fixedCount});
    };
    if (moves.empty()) return replace(bytes);
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) FileFailHost(errno, ENOENT, path, "cannot examine");
    CarryOutPlan(state, {folder, file, IdentityOf(status), bytes, read, places, std::move(moves)}, replace);
}
