#pragma once
// A change of several files of one folder (a file replaced, with mail files
// renamed beside it) written down before any of it is done, so that a kill
// half-way leaves what the next start needs to finish it. This is its form
// as bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/FileIdentity.h"

struct PlannedRename {
    std::string from;  // absolute, directly in the plan's folder
    std::string to;
    bool operator==(const PlannedRename&) const = default;
};

struct ChangePlan {
    std::string folder;     // absolute, without a slash at its end
    std::string file;       // the file replaced, absolute
    FileIdentity identity;  // of the file before it was replaced
    std::vector<uint8_t> bytes;
    // The file as the change found it, and for each of its records (of
    // whatever size the caller reads) the index of its version in bytes, -1
    // for one left out: what the next start merges with the game's writes
    // since. Empty in a plan of an earlier VEX.
    std::vector<uint8_t> read;
    std::vector<int64_t> places;
    std::vector<PlannedRename> renames;  // in the order they are done, all before the file is replaced
    bool operator==(const ChangePlan&) const = default;
};

std::vector<uint8_t> PlanBytes(const ChangePlan& plan);
// Nothing for bytes that are not a whole plan (one cut short by a kill).
std::optional<ChangePlan> ParsePlan(const std::vector<uint8_t>& bytes);
