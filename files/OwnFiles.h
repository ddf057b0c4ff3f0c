#pragma once
// VEX's own files (journals, recovery files, kept versions, the SAUCE
// memory) and the folders that hold them. Each is made only by VEX and only
// for this user, so whatever is not (a link, a file of two names, another
// user's, a FIFO) is refused, never followed, read or waited on.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/FileDescriptor.h"

// Why the folder may not hold VEX's own files ("is a symbolic link", "is
// writable by others"), in words that follow its path; nothing when it may.
// A missing folder is made first (0700) when make says so.
std::optional<std::string> OwnFolderRefusal(const std::string& folder, bool make);

// Opens a file of VEX's own to read: without following a link or blocking,
// and only a regular file with one link that belongs to this user.
// RunTimeError naming it and why.
Descriptor OpenOwnFile(const std::string& path);
// Reads one whole, as OpenOwnFile opens it; one of more than limit bytes is refused too.
std::vector<uint8_t> ReadOwnFile(const std::string& path, size_t limit);

// Creates a file of VEX's own for writing, exclusively: a name that exists,
// link or not, is never opened. The descriptor, or -1 with errno. Safe in a
// signal handler.
int CreateOwnFile(const char* path, mode_t mode);

// Makes path hold bytes: a new file of mode under a fresh name beside it,
// flushed and renamed over whatever path names. RunTimeError on failure,
// the new file gone.
void WriteOwnFile(const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode);
