/*
 * Runs ReplacePlayersMovingMail on real files in temporary folders and compares what is left on
 * disk. A mail file carries its player's position in its name, so deleting a player means renaming
 * the mail of those behind. One test follows the renames of a save that works, the other expects
 * the old names back after a save that throws. The state folder must be empty after both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "formats/players/PlayerMailMoves.h"

#include "console/core/ProgramEnd.h"
#include "tests/support/TestDirectory.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// With 0 and 2 deleted, mail0 and mail2 get the .deleted-T ending, mail1 becomes mail0 and mail3
// becomes mail1. Going upwards, each new name has been vacated before it is needed.
TEST(ReplacePlayersMovingMail, MailFollowsThePlayersDownInAscendingOrder) {
    const struct {
        const char* name;
        std::vector<int> gone;
        // The complete listing of the folder, so a file left over or lost fails the case too.
        std::vector<std::string> names;  // after the save, sorted
        std::vector<std::pair<std::string, std::string>> contents;
    } cases[] = {
        {"player 1 deleted",
         {1},
         {"PLAYER.DAT", "mail0.dat", "mail1.dat", "mail1.dat.deleted-T", "mail2.dat", "mail7.txt"},
         {{"mail0.dat", "for 0"}, {"mail1.dat", "for 2"}, {"mail2.dat", "for 3"}, {"mail1.dat.deleted-T", "for 1"}}},
        {"players 0 and 2 deleted",
         {0, 2},
         {"PLAYER.DAT", "mail0.dat", "mail0.dat.deleted-T", "mail1.dat", "mail2.dat.deleted-T", "mail7.txt"},
         {{"mail0.dat", "for 1"}, {"mail1.dat", "for 3"}, {"mail2.dat.deleted-T", "for 2"}}},
        {"the last deleted: nothing else moves",
         {3},
         {"PLAYER.DAT", "mail0.dat", "mail1.dat", "mail2.dat", "mail3.dat.deleted-T", "mail7.txt"},
         {{"mail2.dat", "for 2"}, {"mail3.dat.deleted-T", "for 3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDirectory dir;
        // The text names the player the mail was first for, so after the renames it tells which
        // file ended up where.
        for (int n : {0, 1, 2}) dir.Write("mail" + std::to_string(n) + ".dat", Bytes("for " + std::to_string(n)));
        dir.Write("MAIL3.DAT", Bytes("for 3"));  // names are matched without case
        dir.Write("mail7.txt", Bytes("not mail"));
        dir.Write("PLAYER.DAT", Bytes("old"));
        // A folder of its own, so that a plan file left behind cannot mix with the listing of the
        // player folder.
        const TestDirectory state;
        ReplacePlayersMovingMail(state.AsStateFolder(), dir / "PLAYER.DAT", Bytes("old"), Bytes("new"),
                                 PositionsGone{c.gone}, {}, "T");
        EXPECT_TRUE(state.Names().empty()) << "the plan stays after the change";
        EXPECT_EQ(dir.Read("PLAYER.DAT"), Bytes("new"));
        EXPECT_EQ(dir.Names(), c.names);
        for (const auto& [name, text] : c.contents) EXPECT_EQ(dir.Read(name), Bytes(text)) << name;
    }
}

TEST(ReplacePlayersMovingMail, AFailedSaveMovesNoMail) {
    TestDirectory dir;
    dir.Write("mail0.dat", Bytes("for 0"));
    dir.Write("mail1.dat", Bytes("for 1"));
    // A folder in PLAYER.DAT's place: the save fails after the mail moved.
    std::filesystem::create_directory(dir / "PLAYER.DAT");
    const TestDirectory state;
    // Deleting player 0 would set mail0.dat aside and rename mail1.dat to mail0.dat; the checks
    // below want both steps reversed once the error is out.
    EXPECT_THROW(ReplacePlayersMovingMail(state.AsStateFolder(), dir / "PLAYER.DAT", Bytes("old"), Bytes("new"),
                                          PositionsGone{{0}}, {}, "T"),
                 RunTimeError);
    EXPECT_TRUE(state.Names().empty()) << "the plan stays after the change was undone";
    EXPECT_EQ(dir.Read("mail0.dat"), Bytes("for 0"));
    EXPECT_EQ(dir.Read("mail1.dat"), Bytes("for 1"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"PLAYER.DAT", "mail0.dat", "mail1.dat"}));
}

}  // namespace
