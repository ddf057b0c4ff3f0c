#pragma once
// The save of a file of lines through the save pipeline: merged line by line
// with a change made to the file since it was read, asked about where both
// changed the same lines.
#include <string>
#include <vector>

#include "formats/lines/LineFile.h"
#include "saving/SavePipeline.h"

// The file at path, read as read, becomes mine.
SaveJob LineFileSaveJob(const LineFileType& type, const std::string& path, const std::vector<uint8_t>& read,
                        const LineFile& mine);
// Why bytes are no version of a file of the type; nothing when they are.
std::optional<std::string> LineFileShapeFault(const LineFileType& type, const std::vector<uint8_t>& bytes);
