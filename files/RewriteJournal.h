#pragma once
// A file rewritten whole in place (its folder takes no new file, a menu file
// or VEX.CFG) could be torn by a kill half-way. Before it is touched, its old
// bytes and the new ones go durably into a journal in VEX's state folder; the
// journal goes once the file is whole again. A journal found at the next
// start, held by no running save, means the rewrite never finished: it is
// finished forward where the file still holds what that rewrite left, each
// part of it the old bytes or the new, and left as it is where a part holds
// neither (the game wrote there since), the journal kept for the sysop.
//
// A journal's bytes, every number 8 bytes little-endian:
//   "VEXRWJ2\n"  the format, version 2
//   device, inode of the file rewritten
//   length, bytes of the file's absolute path
//   length, bytes of the file before the rewrite
//   length, bytes of the file after it
//   FNV-1a of everything before it
// Version 1 ("VEXRWJ1\n", an earlier VEX's, without the new bytes) was undone
// backwards by that VEX; it is never applied, only named and set aside.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/FileDescriptor.h"
#include "files/FileIdentity.h"
#include "files/StateFolder.h"

// The parts a journal's file is told old, new or neither by: a write that a
// kill cuts short ends on a page, a whole number of them, or at its own end.
inline constexpr size_t kRewritePart = 512;

class RewriteJournal {
public:
    // The journal, in the state folder, of a rewrite of the file at hostPath
    // (as it was opened: status) from original to replacement; nothing when
    // the folder takes no journal, with the host's reason in error.
    static std::optional<RewriteJournal> Begin(const StateFolder& state, const std::string& hostPath,
                                               const struct stat& status, const std::vector<uint8_t>& original,
                                               const std::vector<uint8_t>& replacement, int& error);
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
    Descriptor file_;     // locked while the rewrite runs, so no other start acts on it
    std::string path_;    // absolute
    std::string folder_;  // the state folder's path
};

// What a journal of this format holds.
struct RewriteJournalEntry {
    std::string path;  // absolute
    FileIdentity identity{};
    std::vector<uint8_t> original;
    std::vector<uint8_t> replacement;
};
// The journal's bytes, in the format above.
std::vector<uint8_t> RewriteJournalBytes(const RewriteJournalEntry& entry);

enum class RewriteJournalFormat {
    kCutShort,  // not written to its end (or not whole): its rewrite never began
    kCurrent,   // this format's, whole
    kOlder,     // format 1, an earlier VEX's
    kUnknown,   // no format this VEX knows
};
struct ParsedRewriteJournal {
    RewriteJournalFormat format = RewriteJournalFormat::kCutShort;
    // Of a whole journal of this format, all of it; of one of format 1 the
    // path, as far as it was written (empty when it was not).
    RewriteJournalEntry entry;
};
ParsedRewriteJournal ParseRewriteJournal(const std::vector<uint8_t>& in);

// True when file is what a rewrite from original to replacement can leave
// when cut short: a length between the two, and each kRewritePart of it (cut
// again where either ends) the original's bytes there or the replacement's.
bool HoldsOnlyOldOrNew(const std::vector<uint8_t>& file, const std::vector<uint8_t>& original,
                       const std::vector<uint8_t>& replacement);

// Finishes every interrupted rewrite whose journal lies in the state folder
// and names VEX.CFG at configFile or a file directly in the LORD folder,
// which lordFolder gives (absolute, without a slash at its end) once VEX.CFG
// is whole. A file that holds anything but the rewrite's old and new bytes,
// or is no longer the file rewritten, is left as it is and the journal set
// aside (a .kept name); so is a journal of another format, which is never
// applied. Any other journal, or a file under a journal's name that is not
// one of VEX's own, is left alone. One line for the sysop per journal, or
// the one that tells why the state folder is refused.
std::vector<std::string> FinishInterruptedRewrites(const StateFolder& state, const std::string& configFile,
                                                   const std::function<std::string()>& lordFolder);
