#pragma once
// Edits not yet saved when the program is ended from outside (the
// connection dropped, SIGTERM, the window closed) go to a recovery file in
// VEX's state folder, never over a LORD file and never in LORD's folder;
// the next start offers them back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/StateFolder.h"

struct UnsavedEdits {
    UnsavedEdits() = default;
    UnsavedEdits(std::string f, std::vector<uint8_t> r, std::vector<uint8_t> m, std::string p = {}, int at = 0)
        : file(std::move(f)), read(std::move(r)), mine(std::move(m)), part(std::move(p)), place(at) {}

    std::string file;           // as the sysop knows it: "PLAYER.DAT"
    std::vector<uint8_t> read;  // the file as the tool read it, or the part of it edited
    std::vector<uint8_t> mine;  // what the tool's save would write, or what it writes from
    // For edits of a part of a file: its name (a menu section, a message's
    // recipient) and which one of that name (the section's occurrence, the
    // recipient's position). Empty and 0 for a whole file.
    std::string part;
    int place = 0;
};

std::vector<uint8_t> RecoveryBytes(const UnsavedEdits& edits);
// Nothing when the bytes are not a whole recovery file.
std::optional<UnsavedEdits> EditsFromRecovery(const std::vector<uint8_t>& bytes);
// The edits kept for file ("PLAYER.DAT": in PLAYER.DAT.recovery), when a
// whole recovery file is there.
std::optional<UnsavedEdits> FindRecovery(const StateFolder& state, std::string_view file);
void RemoveRecovery(const StateFolder& state, std::string_view file);

// The edits of the tool at work, as they stand after each key. The one
// program-wide state here: a signal handler writes them out.
namespace PendingEdits {
// The paths of its recovery file in the state folder are made here, ready
// for WriteOut.
void Hold(const StateFolder& state, const UnsavedEdits& edits);
void Drop();
bool Any();
// Writes what is held to its recovery file and drops it. Safe in a signal
// handler: it only opens, writes, flushes, closes and renames.
void WriteOut();
}  // namespace PendingEdits
