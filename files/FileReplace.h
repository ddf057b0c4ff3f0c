#pragma once
// Whole-file rewrites that never lose the old file. Failures throw
// RunTimeError with the numbers FileIo.h lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Replaces the file in one step: a temporary file in the same directory,
// flushed, given the original's permissions (and owner where allowed),
// renamed over it. A failure leaves the original as it was. A file without
// any write permission is refused (errno EACCES), as a read-only file is.
// Where the directory takes no new file but the file itself may be written,
// the file is rewritten in place instead, and on a failure its original
// bytes are written back. Temporary files that an earlier, killed save of
// the same file left behind are removed first.
void ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes);
// The same through a named scratch file beside path (an old one is replaced).
// A failure before the rename leaves path as it was and no scratch file; a
// failed rename leaves the new version in the scratch file.
void ReplaceFileThrough(const std::string& path, const std::string& scratch, const std::vector<uint8_t>& bytes);
// Why ReplaceFile would refuse or fail to save the file, in plain words
// that follow its name ("is read-only"); nothing when it can. A missing file counts as new.
std::optional<std::string> WhyCannotSave(const std::string& path);
