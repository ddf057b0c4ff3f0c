#pragma once
// Whole-file reads and appends; FileReplace.h rewrites a file whole. Names
// are matched without case (ResolvePath). Only regular files are read or
// written: a FIFO, device or directory in a file's place is refused, never
// waited on. Every failure throws RunTimeError with a run-time error number
// and names the file that failed:
//   open, delete, rename, create: the host's errno (2 for a missing file)
//   a directory in the file's place: 21; another kind of file: 22
//   a file larger than its format can use: 27
//   read, or a file shorter than asked: 100
//   write, flush, truncate or close of a file being written: 101
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "errors/RunTimeError.h"

inline constexpr int kErrorWrite = 101;

// Reads exactly count bytes from the start of the file (RunTimeError 100 if shorter).
std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t count);
// Reads the whole file; one of more than limit bytes is refused before it is read.
std::vector<uint8_t> ReadWholeFile(const std::string& path, size_t limit);
// True when the file holds exactly these bytes now and is the very file
// last read or saved (false when it is gone, a link, or another file).
bool FileStillHolds(const std::string& path, const std::vector<uint8_t>& bytes);

// Appends bytes, flushed to disk, creating the file when missing, with the
// file locked against other writers that lock. A failed write or flush
// takes exactly these bytes out again (what another program appended stays)
// and removes a file the append created. A symbolic link, anything but a
// regular file, or a read-only one is refused.
void AppendFile(const std::string& path, const std::vector<uint8_t>& bytes);
