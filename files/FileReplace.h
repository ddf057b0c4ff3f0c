#pragma once
// Whole-file rewrites that never lose the old file. Failures throw
// RunTimeError with the numbers FileIo.h lists.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/StateFolder.h"

// Replaces the file in one step: a temporary file in the same directory
// (mode 0600 until it is complete), flushed, given the original's owner,
// group, extended attributes (ACLs) and mode, renamed over it. A failure
// leaves the original as it was. A symbolic link, a read-only file or one
// this user may not write is refused (ELOOP, EACCES). Where the directory
// takes no new file, or a new file could not be what the old one was to
// others (another owner's file, hard links), the file is rewritten in place
// instead: its old and new bytes go first into a journal in the state
// folder, a failure writes the old bytes back at once, and a kill is
// finished forward by the next start (RewriteJournal.h). Temporary files that
// an earlier, killed save of the same file left behind are removed first.
void ReplaceFile(const StateFolder& stateFolder, const std::string& path, const std::vector<uint8_t>& bytes);

// A file of fixed records: records of recordSize bytes from the start and,
// with a fixedCount, that many of them and a tail behind them; without one
// as many as the file holds whole, and whatever follows them as the tail.
struct RecordShape {
    size_t recordSize = 0;
    size_t fixedCount = 0;
};

// ReplaceFile for a record file that the save read as `read`. Where it must
// be rewritten in place, nothing is journaled and only what differs from
// `read` is written, as the game writes the file: each changed record with
// one pwrite at its place, then each record appended and the tail with one
// write each, then the file cut where it is shorter, then flushed. A kill
// leaves every record whole, the old one or the new, and no record that the
// save leaves alone (the game's since) is ever written. A failure writes the
// read bytes back over what this save wrote. A change that would move
// records (fewer records than read, where any record kept differs from the
// one read at its place) is refused (ENOTSUP) before anything is written, as
// is one that appends or cuts while the game has appended since (EAGAIN).
// One write of a record file rewritten in place: the new file's bytes [at, at + length).
struct RecordWrite {
    size_t at = 0;
    size_t length = 0;
    bool operator==(const RecordWrite&) const = default;
};
// What a rewrite in place from read to bytes writes, in order: each record
// that differs from the one read at its place, each record appended, then
// the tail behind the records when it differs. A shorter file is cut after.
std::vector<RecordWrite> RecordWrites(const std::vector<uint8_t>& read, const std::vector<uint8_t>& bytes,
                                      const RecordShape& shape);
// Fewer records than read, and a record kept that is not the one read at
// its place: the records behind a dropped one would move down.
bool MovesRecords(const std::vector<uint8_t>& read, const std::vector<uint8_t>& bytes, const RecordShape& shape);

void ReplaceRecordFile(const StateFolder& stateFolder, const std::string& path, const std::vector<uint8_t>& read,
                       const std::vector<uint8_t>& bytes, const RecordShape& shape);
// True when ReplaceFile would rewrite the file in place, as far as can be
// told beforehand: a new file could not be what it is to others, or its
// folder takes no new name.
bool RewrittenInPlace(const std::string& path);
// Why ReplaceFile would refuse or fail to save the file, in plain words
// that follow its name ("is read-only"); nothing when it can. A missing file counts as new.
std::optional<std::string> WhyCannotSave(const std::string& path);
