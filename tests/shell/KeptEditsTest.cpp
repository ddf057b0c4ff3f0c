// Edits a hang-up kept, offered back at the next start and saved through
// their tool's own save.
#include "shell/KeptEdits.h"

#include <gtest/gtest.h>

#include <string>

#include "saving/UnsavedEdits.h"
#include "tests/support/ToolScreenTest.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class KeptEditsAtStart : public ToolScreenTest {};

TEST_F(KeptEditsAtStart, KeptLinesAreAppliedMergedOrDiscardedAsTheSysopSays) {
    // Both sides start from read: mine adds a line and raises the count from 2 to 3, theirs
    // changes another line. Applying has to keep both changes, so the merged text has count 3, new
    // and SECOND.
    const std::string read = "** c **\r\n2\r\nfirst\r\nsecond\r\n";
    const std::string mine = "** c **\r\n3\r\nfirst\r\nnew\r\nsecond\r\n";
    const std::string theirs = "** c **\r\n2\r\nfirst\r\nSECOND\r\n";
    const struct {
        const char* answer;
        std::string saved;
    } cases[] = {
        {"a", "** c **\r\n3\r\nfirst\r\nnew\r\nSECOND\r\n"},
        {"d", theirs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        StartConsole(25);
        dir_.Write("BADSAY.DAT", Bytes(theirs));
        // Hold and WriteOut leave the recovery on disk as a hang-up would. The file already holds
        // theirs by then, so it no longer matches what the edits were based on.
        PendingEdits::Hold(State(), {"BADSAY.DAT", Bytes(read), Bytes(mine)});
        PendingEdits::WriteOut();
        host_->AddKeys(c.answer);
        EXPECT_NO_THROW(OfferKeptEditsAtStart(State()));
        const std::vector<uint8_t> saved = dir_.Read("BADSAY.DAT");
        EXPECT_EQ(std::string(saved.begin(), saved.end()), c.saved);
        EXPECT_FALSE(FindRecovery(State(), "BADSAY.DAT")) << "settled either way";
    }
}

}  // namespace
