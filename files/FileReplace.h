#pragma once
// Whole-file rewrites that never lose the old file. Failures throw
// RunTimeError with the numbers FileIo.h lists.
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
// instead, journaled so that neither a failure nor a kill tears it.
// Temporary files that an earlier, killed save of the same file left behind
// are removed first. The journal of a rewrite in place goes in the state folder.
void ReplaceFile(const StateFolder& stateFolder, const std::string& path, const std::vector<uint8_t>& bytes);
// Why ReplaceFile would refuse or fail to save the file, in plain words
// that follow its name ("is read-only"); nothing when it can. A missing file counts as new.
std::optional<std::string> WhyCannotSave(const std::string& path);
