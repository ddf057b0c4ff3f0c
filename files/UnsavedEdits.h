#pragma once
// Edits not yet saved when the program is ended from outside (the
// connection dropped, SIGTERM, the window closed) go to a recovery file in
// the editor's own folder, never over a LORD file and never in LORD's
// folder; the next start offers them back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct UnsavedEdits {
    std::string file;           // as the sysop knows it: "PLAYER.DAT"
    std::vector<uint8_t> read;  // the file as the tool read it
    std::vector<uint8_t> mine;  // what the tool's save would write
};

// "PLAYER.DAT.recovery", beside VEX.CFG.
std::string RecoveryFileName(std::string_view file);
std::vector<uint8_t> RecoveryBytes(const UnsavedEdits& edits);
// Nothing when the bytes are not a whole recovery file.
std::optional<UnsavedEdits> EditsFromRecovery(const std::vector<uint8_t>& bytes);
// The edits kept for file, when a whole recovery file is there.
std::optional<UnsavedEdits> FindRecovery(std::string_view file);
void RemoveRecovery(std::string_view file);

// The edits of the tool at work, as they stand after each key.
namespace PendingEdits {
void Hold(const UnsavedEdits& edits);
void Drop();
bool Any();
// Writes what is held to its recovery file and drops it. Safe in a signal
// handler: it only opens, writes, flushes, closes and renames.
void WriteOut();
}  // namespace PendingEdits
