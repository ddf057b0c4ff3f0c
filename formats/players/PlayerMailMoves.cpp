#include "formats/players/PlayerMailMoves.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include "errors/RunTimeError.h"
#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/OwnFileNames.h"
#include "formats/players/PlayerFormat.h"

namespace {

struct Move {
    std::string from;
    std::string to;
};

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

// Never over a file that is there: the order of the moves keeps every target free.
bool RenameToFree(const Move& move) {
    if (renameat2(AT_FDCWD, move.from.c_str(), AT_FDCWD, move.to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (FileTools::Exists(move.to)) {
        errno = EEXIST;
        return false;
    }
    return rename(move.from.c_str(), move.to.c_str()) == 0;
}

void Undo(const std::vector<Move>& done) {
    for (auto move = done.rbegin(); move != done.rend(); ++move) rename(move->to.c_str(), move->from.c_str());
}

std::vector<Move> PlannedMoves(const std::string& folder, const PositionsGone& gone, const std::string& stamp) {
    std::vector<Move> moves;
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
                              const std::vector<uint8_t>& bytes, const PositionsGone& gone, const std::string& stamp) {
    const std::vector<Move> moves =
        gone.Any() ? PlannedMoves(DirectoryOf(ResolvePath(path)), gone, stamp) : std::vector<Move>();
    std::vector<Move> done;
    for (const Move& move : moves) {
        if (!RenameToFree(move)) {
            const int cause = errno;
            Undo(done);
            throw RunTimeError(cause, move.from + ": cannot rename to " + move.to + " (" + std::strerror(cause) + ")",
                               cause);
        }
        done.push_back(move);
    }
    try {
        ReplaceRecordFile(state, path, read, bytes, {kPlayerFormat.recordSize, kPlayerFormat.fixedCount});
    } catch (const RunTimeError&) {
        Undo(done);
        throw;
    }
}
