// A message being written kept for a hang-up or a closed window, and sent
// at the next start to the player it was written to.
#include "mailer/KeptMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "formats/players/PlayerRecord.h"
#include "mailer/Mailer.h"
#include "tests/support/ToolScreenTest.h"

namespace {

constexpr uint8_t kAltB = 0x30;

const std::string kHead =
    "\r\n`%The sysop used VEX's LORD mailer to send you this...\r\n"
    "`0-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n";

class KeptMessage : public ToolScreenTest {
protected:
    void Players(const std::vector<std::string>& handles) const {
        std::vector<uint8_t> bytes;
        for (const std::string& handle : handles) {
            PlayerRecord record;
            record.SetText(PlayerFields::Handle, handle);
            bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
        }
        dir_.Write("PLAYER.DAT", bytes);
    }
    std::string Mail(int position) const {
        const auto bytes = dir_.Read("mail" + std::to_string(position) + ".dat");
        return {bytes.begin(), bytes.end()};
    }
    // Ann, the second player, gets "Hi" and a gift of 500 to the bank; then the connection drops.
    std::optional<UnsavedEdits> KeptMessageToAnn() {
        StartConsole(25);
        Players({"Bob", "`2Ann"});
        host_->AddExtended(kScanDown);
        host_->AddKeys("\r\rHi\r");
        host_->AddExtended(kScanDown);
        host_->AddExtended(kAltB);
        host_->AddKeys("500\r");
        RunToolUntilScriptEnds<Mailer>();
        PendingEdits::WriteOut();
        return FindRecovery(State(), kKeptMessageName);
    }
};

const std::string kSent = kHead + "`.`2Hi\r\n`b500\r\n``";

TEST_F(KeptMessage, TheRecipientIsTheSamePlayerByHandle) {
    const std::vector<std::string> names = {"Bob", "`2Ann", "Cy", "Bob"};
    const struct {
        const char* handle;
        int position;
        int entry;
    } cases[] = {
        {"`2Ann", 1, 2},  // where it was
        {"Cy", 3, 3},     // moved down by a delete
        {"Bob", 3, 4},    // two of that name: the one at the position
        {"Bob", 1, 0},    // two of that name, neither at the position
        {"Ann", 1, 0},    // the Handle is matched whole, codes and all
        {"Dee", 0, 0},    // gone
        {"Cy", 250, 3},   // a position beyond the list
    };
    for (const auto& c : cases) EXPECT_EQ(KeptRecipient(names, c.handle, c.position), c.entry) << c.handle;
}

TEST_F(KeptMessage, AMessageBeingWrittenIsKeptBesideTheEditorAndSentAtTheNextStart) {
    const std::optional<UnsavedEdits> kept = KeptMessageToAnn();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->part, "`2Ann");
    EXPECT_EQ(kept->place, 1);
    EXPECT_EQ(editor_.Names(), std::vector<std::string>{"MESSAGE.recovery"});
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"PLAYER.DAT"}) << "nothing sent yet";
    EXPECT_EQ(KeptMessageOffer(*kept).what, "A message to Ann that was not sent");

    const struct {
        const char* name;
        std::vector<std::string> players;  // as PLAYER.DAT holds them at the next start
        std::vector<PcKey> keys;           // the answers asked for
        bool applied;
        int mailFile;  // -1: none written
    } cases[] = {
        {"as it was", {"Bob", "`2Ann"}, {}, true, 1},
        {"Bob deleted meanwhile", {"`2Ann"}, {}, true, 0},
        {"Ann gone, the sysop chooses Cy", {"Bob", "Cy"}, {{'c'}, {kScanDown, true}, {13}}, true, 1},
        {"Ann gone, kept for later", {"Bob", "Cy"}, {{'k'}}, false, -1},
        // Enter at "Whose Message?" only opens the list: nothing is sent until a player is chosen.
        {"Ann gone, Enter opens the list and Esc there keeps it", {"Bob", "Cy"}, {{13}, {27}}, false, -1},
        {"Ann twice elsewhere, Esc keeps it", {"`2Ann", "Bob", "`2Ann"}, {{27}}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartConsole(25);
        for (const std::string& name : dir_.Names()) std::filesystem::remove(dir_ / name);
        Players(c.players);
        for (const PcKey& key : c.keys) {
            if (key.extended)
                host_->AddExtended(key.code);
            else
                host_->AddKey(key.code);
        }
        EXPECT_EQ(ApplyKeptMessage(*kept), c.applied);
        EXPECT_EQ(host_->ScriptLeft(), 0u);
        std::vector<std::string> files = {"PLAYER.DAT"};
        if (c.mailFile >= 0) {
            EXPECT_EQ(Mail(c.mailFile), kSent);
            files.push_back("mail" + std::to_string(c.mailFile) + ".dat");
        }
        EXPECT_EQ(dir_.Names(), files);
    }
}

TEST_F(KeptMessage, NothingIsKeptOnceSentOrLeftOrWhileEmpty) {
    const PcKey kEnter{13}, kDel{kScanDel, true};
    const struct {
        const char* name;
        std::vector<PcKey> keys;  // after choosing Bob, with "Hi" on line 1 first where it says
        bool typed;
        bool ends;
    } cases[] = {
        {"empty", {}, false, false},
        {"the line emptied again", {kEnter, kDel, kDel, kEnter}, true, false},
        {"sent", {{kKeyCtrlZ}}, true, true},
        {"left with Esc", {{kKeyEsc}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartConsole(25);
        Players({"Bob"});
        host_->AddKeys(c.typed ? "\r\rHi\r" : "\r");
        for (const PcKey& key : c.keys) {
            if (key.extended)
                host_->AddExtended(key.code);
            else
                host_->AddKey(key.code);
        }
        if (c.ends)
            RunTool<Mailer>();
        else
            RunToolUntilScriptEnds<Mailer>();
        EXPECT_FALSE(PendingEdits::Any());
    }
}

}  // namespace
