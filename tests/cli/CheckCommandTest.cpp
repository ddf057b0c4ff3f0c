/*
 * Tests what the check command reports and the exit code it ends with. The fixture lays out a
 * folder of sound LORD files; each of its tests spoils some of them, runs check and searches the
 * output for the finding. Notes leave the code at 0, damage makes it 1. The last test calls
 * CheckLineFile directly and compares its whole list of findings.
 */
#include <filesystem>

#include "cli/FileChecks.h"
#include "tests/cli/CommandTest.h"
#include "tests/support/PatternRecords.h"

namespace {

// A player whose texts all fit their fields; the pattern's noise is behind them.
PlayerRecord SoundPlayer(std::string_view handle) {
    PlayerRecord record = PatternPlayer(handle);
    for (const RecordText text : {PlayerFields::RealName, PlayerFields::WeaponName, PlayerFields::ArmourName})
        record.SetText(text, "Some Text");
    // -1 stands for no spouse. Other values are positions counted from 0, and check reports one
    // where there is no player.
    record.SetNumber(PlayerFields::MarriedTo, -1);
    return record;
}

class CheckCommand : public CommandTest {
protected:
    CheckCommand() {
        // The player named X takes no position, so Ann, the third record, is at position 1. That
        // makes mail1.dat below the mail of a player who exists.
        dir.Write(Lord("PLAYER.DAT"), FileOf({SoundPlayer("Bob"), SoundPlayer("X"), SoundPlayer("Ann")}));
        dir.Write(Lord("LENEMY.DAT"), FileOf(PatternEnemies()));
        dir.Write(Lord("WEAPONS.DAT"), FileOf(PatternShop()));
        // One byte behind the last armour, which check should mention as a note and not as damage.
        dir.Write(Lord("ARMOR.DAT"), FileOf(PatternShop(), {0x1A}));
        dir.Write(Lord("TRAINERS.DAT"), FileOf(PatternMasters()));
        // Text behind the Ctrl-Z is sound as long as no section starts there. The literal is split
        // because \x takes every hex digit that follows, and would swallow the "Ed" of "Edited".
        WriteText(Lord("LORDTXT.DAT"),
                  "@#MAIN\r\nHello\r\n@#\x1A"
                  "Edited\r\n");
        dir.Write(Lord("mail1.dat"), {});
    }
};

TEST_F(CheckCommand, SoundFilesPassAndLordsOwnOdditiesAreNotes) {
    WriteText(Lord("LORDEXT.DAT"), "@#DUP\r\n" + std::string(300, 'x') + "\r\n@#dup\r\nb\r\n");
    const CommandResult result = Run({"check"});
    EXPECT_EQ(result.code, 0) << result.out;
    EXPECT_NE(result.out.find("note: LORDEXT.DAT: 2 sections named DUP"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("note: LORDEXT.DAT: line 2 holds 300 characters"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("note: ARMOR.DAT: 1 byte behind the 15 armours, kept as they are"), std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("damaged"), std::string::npos) << result.out;
    // A shop file that is not there is a note too.
    std::filesystem::remove(dir.File(Lord("WEAPONS.DAT")));
    EXPECT_NE(Run({"check"}).out.find("note: WEAPONS.DAT: missing"), std::string::npos);
}

TEST_F(CheckCommand, DamageIsNamedAndEndsWithStatusOne) {
    // Each row replaces one file, but the finding may name another: with Bob alone in PLAYER.DAT,
    // position 1 is empty and it is mail1.dat that is reported.
    const struct {
        std::string file;
        std::vector<uint8_t> bytes;
        std::string finding;
    } cases[] = {
        {"LORD/PLAYER.DAT", std::vector<uint8_t>(500, 0), "damaged: PLAYER.DAT: 500 bytes, not a whole number"},
        {"LORD/PLAYER.DAT", FileOf({SoundPlayer("Bob")}), "damaged: mail1.dat: mail for position 1, where there"},
        {"LORD/LENEMY.DAT", std::vector<uint8_t>(31308, 0), "damaged: LENEMY.DAT: 31308 bytes, fewer than"},
        {"LORD/WEAPONS.DAT", std::vector<uint8_t>(3959, 0), "damaged: WEAPONS.DAT: 3959 bytes, fewer than the 15"},
        {"LORD/TRAINERS.DAT", std::vector<uint8_t>(2408, 0), "damaged: TRAINERS.DAT: 2408 bytes, fewer than the 11"},
        {"VEX.CFG", std::vector<uint8_t>(137, 0), "damaged: VEX.CFG: 137 bytes, the old layout"},
        {"LORD/LORDTXT.DAT",
         {'@', '#', 'A', '\r', '\n', 0x1A, '\r', '\n', '@', '#', 'B', '\r', '\n'},
         "damaged: LORDTXT.DAT: sections behind a Ctrl-Z"},
        {"LORD/TRAINTXT.DAT",
         {'@', '#', 'L', '1', '\r', '\n', 0x1A, '@', '#', 'L', '2', '\r', '\n'},
         "damaged: TRAINTXT.DAT: sections behind a Ctrl-Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finding);
        // Kept to be written back at the end of the turn, so that one row's damage does not show
        // up in the next.
        const std::vector<uint8_t> before = dir.Read(c.file);
        dir.Write(c.file, c.bytes);
        const CommandResult result = Run({"check"});
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.out.find(c.finding), std::string::npos) << result.out;
        // Check only reports: the damaged file must keep its bytes.
        EXPECT_EQ(dir.Read(c.file), c.bytes);
        dir.Write(c.file, before);
    }
}

TEST_F(CheckCommand, LengthBytesAndSpousesThatPointAtNobody) {
    PlayerRecord bob = SoundPlayer("Bob");
    // Byte 21 is the length byte in front of Real Name; 51 is the first value above what the field
    // holds.
    bob.bytes[21] = 51;  // Real Name holds 50
    // Two players have the positions 0 and 1, so 2 is the first with nobody there. Ann's 0 below
    // is Bob, a valid spouse.
    bob.SetNumber(PlayerFields::MarriedTo, 2);
    PlayerRecord ann = SoundPlayer("Ann");
    ann.SetNumber(PlayerFields::MarriedTo, 0);
    dir.Write(Lord("PLAYER.DAT"), FileOf({bob, ann}));
    std::vector<EnemyRecord> monsters = PatternEnemies();
    // Index 4 is the monster the output calls 5, as it counts from 1; likewise masters[2] is
    // master 3.
    monsters[4].bytes[138] = 101;  // Death holds 100
    dir.Write(Lord("LENEMY.DAT"), FileOf(monsters));
    std::vector<MasterRecord> masters = PatternMasters();
    masters[2].bytes[103] = 51;  // Advice 1 holds 50
    dir.Write(Lord("TRAINERS.DAT"), FileOf(masters));
    const CommandResult result = Run({"check"});
    EXPECT_EQ(result.code, 1);
    // All four come from a single run, so check must go on past the first damage, within a record
    // as well as from file to file.
    for (const std::string finding :
         {"PLAYER.DAT record 1 (Bob): Real Name has the length byte 51, above its 50 characters",
          "PLAYER.DAT record 1 (Bob): Married To 2, a position where there is no player",
          "LENEMY.DAT monster 5 (Monster 5): Death has the length byte 101, above its 100",
          "TRAINERS.DAT master 3 (Master 3): Advice 1 has the length byte 51, above its 50 characters"})
        EXPECT_NE(result.out.find(finding), std::string::npos) << finding << "\n" << result.out;
    // Guards against a false alarm over position 0.
    EXPECT_EQ(result.out.find("(Ann): Married"), std::string::npos);
}

}  // namespace

TEST(CheckLineFiles, ACountThatIsNotTheLinesIsDamageAndOddLinesAreNotes) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<Finding> findings;
    } cases[] = {
        {"NORMSAY.DAT", "** c **\r\n2\r\na\r\nb\r\n", {}},
        {"GOODSAY.DAT",
         "** c **\r\n3\r\na\r\nb\r\n",
         {{true, "GOODSAY.DAT: its count line says 3, but 2 lines follow it"}}},
        {"BADSAY.DAT", "** c **\r\n", {{true, "BADSAY.DAT has no count line (its second line)"}}},
        {"BADSAY.DAT", "** c **\r\nx\r\n", {{true, "BADSAY.DAT: its second line, \"x\", holds no count"}}},
        {"MLOOKS.DAT",
         "a\r\n\r\n" + std::string(256, 'x') + "\n\x01\r\n\r\nz",
         {{false, "MLOOKS.DAT: 2 empty lines (the first is line 2)"},
          {false, "MLOOKS.DAT: 1 long line (line 3), above the 255 characters LORD reads"},
          {false, "MLOOKS.DAT: 1 odd line (line 4) holding control characters"},
          {false, "MLOOKS.DAT: its lines end in more than one way (CR LF, LF, CR)"},
          {false, "MLOOKS.DAT: its last line has no line end"}}},
        {"FLOOKS.DAT", std::string(255, 'y') + "\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Findings found = CheckLineFile(c.name, {c.bytes.begin(), c.bytes.end()});
        // Has to be an ASSERT: with unequal sizes the loop below could index past the end of the
        // expected findings.
        ASSERT_EQ(found.size(), c.findings.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].damage, c.findings[i].damage);
            EXPECT_EQ(found[i].text, c.findings[i].text);
        }
    }
}
