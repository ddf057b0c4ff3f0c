#pragma once
// A file rewritten in place (its folder takes no new file) could be torn by
// a kill half-way. Before it is touched, its old bytes go durably into a
// journal in VEX's state folder; the journal goes once the file is
// whole again. A journal found at the next start, held by no running save,
// means the rewrite never finished: the file is put back as it was.
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/FileDescriptor.h"
#include "files/StateFolder.h"

class RewriteJournal {
public:
    // The journal, in the state folder, of a rewrite of the file at hostPath
    // (as it was opened: status) that holds original now; nothing when the
    // folder takes no journal, with the host's reason in error.
    static std::optional<RewriteJournal> Begin(const StateFolder& state, const std::string& hostPath,
                                               const struct stat& status, const std::vector<uint8_t>& original,
                                               int& error);
    RewriteJournal(RewriteJournal&&) = default;
    RewriteJournal(const RewriteJournal&) = delete;
    RewriteJournal& operator=(const RewriteJournal&) = delete;
    RewriteJournal& operator=(RewriteJournal&&) = delete;
    ~RewriteJournal() = default;  // left for the next start, unless ended

    // The file is whole again: the journal goes.
    void End();

private:
    RewriteJournal(Descriptor file, std::string path, std::string folder)
        : file_(std::move(file)), path_(std::move(path)), folder_(std::move(folder)) {}
    // Locks the journal and writes it durably; 0, or the host's reason.
    int Write(const std::vector<uint8_t>& bytes);
    Descriptor file_;     // locked while the rewrite runs, so no other start undoes it
    std::string path_;    // absolute
    std::string folder_;  // the state folder's path
};

// Undoes every interrupted rewrite whose journal lies in the state folder
// and names VEX.CFG at configFile or a file directly in the LORD folder,
// which lordFolder gives (absolute, without a slash at its end) once VEX.CFG
// is whole. Any other journal, or a file under a journal's name that is not
// one of VEX's own, is left alone. One line for the sysop per journal, or
// the one that tells why the state folder is refused.
std::vector<std::string> UndoInterruptedRewrites(const StateFolder& state, const std::string& configFile,
                                                 const std::function<std::string()>& lordFolder);
