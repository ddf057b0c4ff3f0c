#pragma once
// Whole-file reads and writes. Every failure throws RunTimeError with the
// run-time error number (100 for a file shorter than asked, errno otherwise).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/core/ProgramEnd.h"

// Reads exactly count bytes from the start of the file (RunTimeError 100 if shorter).
std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t count);
std::vector<uint8_t> ReadWholeFile(const std::string& path);
// Replaces the file in one step: a temporary file in the same directory,
// flushed, given the original's permissions (and owner where allowed),
// renamed over it. A failure leaves the original as it was.
void ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Appends bytes with one write, creating the file when missing.
void AppendFile(const std::string& path, const std::vector<uint8_t>& bytes);
