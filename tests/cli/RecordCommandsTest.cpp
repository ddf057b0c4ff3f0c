#include <algorithm>
#include <cstring>

#include "cli/CommandError.h"
#include "cli/RecordEdits.h"
#include "cli/RecordFile.h"
#include "cli/RecordKind.h"
#include "cli/RecordSave.h"
#include "files/LordDirectory.h"
#include "tests/cli/CommandTest.h"
#include "tests/support/InterruptedRewrite.h"
#include "tests/support/PatternRecords.h"

namespace {

namespace F = PlayerFields;

// Noise everywhere, a deleted record, a value beyond the editor's bounds,
// colour codes and CP437 beyond ASCII in texts.
std::vector<PlayerRecord> NoisyPlayers() {
    std::vector<PlayerRecord> players{PatternPlayer("`%Bob", 3), PatternPlayer("X", 5), PatternPlayer("Ann", 9)};
    players[0].SetNumber(F::Level, 20);
    players[0].SetNumber(F::MarriedTo, 1);
    players[2].SetText(F::RealName, "J\x84rg \x01 \xDB\xB0");
    players[2].SetNumber(F::HpMax, 50);
    players[2].SetNumber(F::HitPoints, 40);
    return players;
}

class RecordCommands : public CommandTest {
protected:
    RecordCommands() {
        dir.Write(Lord("PLAYER.DAT"), FileOf(NoisyPlayers()));
        dir.Write(Lord("LENEMY.DAT"), FileOf(PatternEnemies(), {0xDE, 0xAD, 0x00, 0xBE}));
    }
};

// A command reads nothing a killed save left torn: the rewrite is undone first, as the editor does.
TEST_F(RecordCommands, AnInterruptedRewriteIsUndoneBeforeTheCommandReads) {
    const std::vector<uint8_t> original = FileOf({PatternPlayer("Ann"), PatternPlayer("Bob", 2)});
    dir.Write(Lord("PLAYER.DAT"), original);
    LeaveInterruptedRewrite(State(), dir / Lord("PLAYER.DAT"), original, {0x22, 0x22, 0x22});
    const CommandResult listed = Run({"players", "list"});
    EXPECT_EQ(listed.code, 0) << listed.err;
    EXPECT_NE(listed.err.find("PLAYER.DAT: a save was interrupted; the file is back as it was"), std::string::npos)
        << listed.err;
    EXPECT_NE(listed.out.find("Bob"), std::string::npos);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), original);
}

TEST_F(RecordCommands, ExportThenImportLeavesEveryByte) {
    const std::vector<uint8_t> players = dir.Read(Lord("PLAYER.DAT"));
    const std::vector<uint8_t> monsters = dir.Read(Lord("LENEMY.DAT"));
    for (const std::string command : {"players", "monsters"}) {
        for (const std::string format : {"json", "csv"}) {
            SCOPED_TRACE(command + " " + format);
            const CommandResult exported = Run({command, "export", "--format", format, "export.txt"});
            ASSERT_EQ(exported.code, 0) << exported.err;
            const CommandResult imported = Run({command, "import", "export.txt"});
            EXPECT_EQ(imported.code, 0) << imported.err;
            EXPECT_NE(imported.out.find("nothing to change"), std::string::npos) << imported.out;
            EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), players);
            EXPECT_EQ(dir.Read(Lord("LENEMY.DAT")), monsters);
        }
    }
}

TEST_F(RecordCommands, ExportShowsCp437AsUtf8AndTheRawRecord) {
    const CommandResult shown = Run({"players", "show", "Ann", "--format", "json"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    const Json record = Json::parse(shown.out).at(0);
    EXPECT_EQ(record["record"], 3);
    EXPECT_EQ(record["position"], 1);
    EXPECT_EQ(record["Real Name"], "J\u00e4rg \u263a \u2588\u2591");
    EXPECT_EQ(record["raw"].get<std::string>().size(), 472u);
    EXPECT_EQ(record["raw"].get<std::string>().substr(0, 8), "03416e6e");  // length 3, "Ann"
    const CommandResult deleted = Run({"players", "export"});
    EXPECT_EQ(Json::parse(deleted.out).at(1)["deleted"], true);
    EXPECT_TRUE(Json::parse(deleted.out).at(1)["position"].is_null());
}

TEST_F(RecordCommands, AnImportedChangeChangesOnlyThatFieldsBytes) {
    Run({"players", "export", "export.json"});
    Json all = Json::parse(dir.Read("export.json"));
    all[2]["Real Name"] = "J\u00e4rg der Gro\u00df";  // ß is CP437 0xE1
    all[0]["Pocket Gold"] = 1234;
    WriteText("export.json", all.dump());
    // Records of 236 bytes. Pocket Gold at 109, four bytes with the lowest
    // first: 1234 is 0xD2 0x04. Real Name at 21: its length byte and the 13
    // characters in capitals, as the editor keeps it; the bytes behind them stay.
    std::vector<uint8_t> expected = dir.Read(Lord("PLAYER.DAT"));
    const std::vector<uint8_t> gold = {0xD2, 0x04, 0x00, 0x00};
    std::copy(gold.begin(), gold.end(), expected.begin() + 109);
    const std::string name = std::string(1, 13) + "J\x84RG DER GRO\xE1";
    std::copy(name.begin(), name.end(), expected.begin() + 2 * 236 + 21);
    const CommandResult imported = Run({"players", "import", "export.json"});
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), expected);
}

struct SetCase {
    std::string assignment;
    int offset;
    std::vector<uint8_t> bytes;  // what the record holds there afterwards
};

TEST_F(RecordCommands, SetStoresAsTheEditorWithinItsBounds) {
    const SetCase cases[] = {
        {"Level=20", 127, {12, 0}},
        {"Level=-3", 127, {0, 0}},
        {"Bank Gold=2147483647", 113, {0xFE, 0xFF, 0xFF, 0x7F}},
        {"bank-gold=9999999999", 113, {0xFE, 0xFF, 0xFF, 0x7F}},
        {"Pocket Gold=-2147483648", 109, {0x01, 0x00, 0x00, 0x80}},
        {"Hit Points=99", 72, {50, 0}},  // Ann's HP Max is 50
        {"Seen Master=yes", 103, {5, 0}},
        {"Horse=yes", 180, {1, 0}},
        {"Player Dead=no", 154, {0}},
        {"Gender=female", 162, {5}},
        {"Class=Magician", 179, {2}},
        {"Class=3", 179, {3}},
        {"Married To=-7", 221, {0xFF, 0xFF}},
        {"Married To=300", 221, {0xFF, 0x00}},
        {"DN Skill=45", 214, {40}},
        {"# Of Kids=7", 210, {7, 0}},
        {"Real Name=john o'hara", 21, {11, 'J', 'O', 'H', 'N', ' ', 'O', '\'', 'H', 'A', 'R', 'A'}},
        {"Handle=Annabel Lee of the West", 0, {20,  'A', 'n', 'n', 'a', 'b', 'e', 'l', ' ', 'L', 'e',
                                               'e', ' ', 'o', 'f', ' ', 't', 'h', 'e', ' ', 'W'}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.assignment);
        dir.Write(Lord("PLAYER.DAT"), FileOf(NoisyPlayers()));
        PlayerRecord ann = NoisyPlayers()[2];
        ann.SetNumber(F::SeenMaster, 1);
        ann.SetNumber(F::Horse, 5);
        ann.SetNumber(F::PlayerDead, 5);
        std::vector<PlayerRecord> before = NoisyPlayers();
        before[2] = ann;
        dir.Write(Lord("PLAYER.DAT"), FileOf(before));
        const CommandResult set = Run({"players", "set", "1", c.assignment});
        ASSERT_EQ(set.code, 0) << set.err;
        const std::vector<uint8_t> after = dir.Read(Lord("PLAYER.DAT"));
        const std::vector<uint8_t> was = FileOf(before);
        const size_t at = 2 * PlayerRecord::kSize + static_cast<size_t>(c.offset);
        EXPECT_EQ(std::vector<uint8_t>(after.begin() + static_cast<std::ptrdiff_t>(at),
                                       after.begin() + static_cast<std::ptrdiff_t>(at + c.bytes.size())),
                  c.bytes);
        // No other byte moved.
        for (size_t i = 0; i < was.size(); ++i) {
            if (i < at || i >= at + c.bytes.size()) {
                ASSERT_EQ(after[i], was[i]) << "byte " << i;
            }
        }
    }
}

TEST_F(RecordCommands, SetOfHpMaxComesBeforeHitPointsAndClampsAreNoted) {
    const CommandResult set = Run({"players", "set", "Ann", "Hit Points=99", "HP Max=100"});
    ASSERT_EQ(set.code, 0) << set.err;
    PlayerRecord ann = NoisyPlayers()[2];
    ann.SetNumber(F::HpMax, 100);
    ann.SetNumber(F::HitPoints, 99);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf({NoisyPlayers()[0], NoisyPlayers()[1], ann}));
    const CommandResult clamped = Run({"monsters", "set", "3", "Gold=-2147483648"});
    EXPECT_NE(clamped.err.find("Gold: -2147483648 is outside -2147483647..2147483646"), std::string::npos)
        << clamped.err;
}

TEST_F(RecordCommands, DryRunSaysWhatWouldChangeAndWritesNothing) {
    const CommandResult dry = Run({"monsters", "set", "Monster 2", "Name=Big Rat", "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.err;
    EXPECT_NE(dry.out.find("record 2 (Monster 2): Name: \"Monster 2\" -> \"Big Rat\""), std::string::npos) << dry.out;
    EXPECT_EQ(dir.Read(Lord("LENEMY.DAT")), FileOf(PatternEnemies(), {0xDE, 0xAD, 0x00, 0xBE}));
}

struct BadInput {
    std::string text;
    std::string error;
};

TEST_F(RecordCommands, BadImportsNameRecordAndFieldAndWriteNothing) {
    const std::string raw(472, '0');
    const BadInput cases[] = {
        {"[{\"record\": 1,", "not JSON"},
        {"{\"record\": 1}", "not a list of records"},
        {"[{\"Level\": 3}]", "entry 1: no \"record\" number"},
        {"[{\"record\": 9}]", "record 9 is not in PLAYER.DAT, which holds 3"},
        {"[{\"record\": 1, \"Lvl\": 3}]", "record 1: Lvl: no field \"Lvl\""},
        {"[{\"record\": 1, \"Level\": \"high\"}]", "record 1 (Bob): Level: \"high\" is not a whole number"},
        {"[{\"record\": 1, \"Level\": 2.5}]", "record 1 (Bob): Level: 2.5 is not a whole number"},
        {"[{\"record\": 3, \"Handle\": \"Ann\u20ac\"}]",
         "record 3 (Ann): Handle: \"\u20ac\" (U+20AC) has no character"},
        {"[{\"record\": 3, \"Handle\": \"X\"}]", "record 3 (Ann): Handle: a Handle of X deletes the player"},
        {"[{\"record\": 2, \"Handle\": \"Zed\"}]", "record 2 (X): Handle: the player is deleted"},
        {"[{\"record\": 3, \"deleted\": true}]", "record 3 (Ann): deleted: deleting or bringing back"},
        {"[{\"record\": 3, \"Gender\": \"other\"}]", "Gender: \"other\" is neither female nor male"},
        {"[{\"record\": 3, \"Class\": 4}]", "Class: 4 is no class"},
        {"[{\"record\": 3, \"raw\": \"0a\"}]", "record 3: raw: raw holds 2 hex digits"},
        {"[{\"record\": 3, \"raw\": \"" + raw.substr(1) + "g\"}]", "raw holds \"g\", which is no hex digit"},
        {"[{\"record\": 1}, {\"record\": 1}]", "record 1 is given twice"},
        {"record,Level\r\n1,\"4\r\n", "CSV line"},
        {"record,Level\r\n1,4,5\r\n", "CSV line 2 has 3 cells, the header 2"},
        {"record,Level\r\n1,four\r\n", "record 1 (Bob): Level: \"four\" is not a whole number"},
        {"Level\r\n4\r\n", "CSV line 2: no \"record\" number"},
    };
    const std::vector<uint8_t> before = dir.Read(Lord("PLAYER.DAT"));
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.text);
        WriteText("bad.txt", c.text);
        const CommandResult result = Run({"players", "import", "bad.txt"});
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
        EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), before);
    }
}

TEST_F(RecordCommands, BadSetsAndLookupsAreRefused) {
    const BadInput cases[] = {
        {"Nobody", "no player named Nobody in PLAYER.DAT"},
        {"7", "no player at position 7"},
        {"99999999999999", "no player at position 99999999999999"},
    };
    for (const BadInput& c : cases) {
        const CommandResult result = Run({"players", "set", c.text, "Level=3"});
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
    EXPECT_NE(Run({"players", "set", "Bob", "Level"}).err.find("is not FIELD=VALUE"), std::string::npos);
    EXPECT_EQ(Run({"players", "frobnicate"}).code, 2);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(NoisyPlayers()));
}

TEST_F(RecordCommands, ShortOrRaggedFilesAreRefused) {
    dir.Write(Lord("PLAYER.DAT"), std::vector<uint8_t>(500, 1));
    EXPECT_NE(Run({"players", "list"}).err.find("PLAYER.DAT holds 500 bytes, not a whole number"), std::string::npos);
    dir.Write(Lord("LENEMY.DAT"), std::vector<uint8_t>(31308, 1));
    EXPECT_NE(Run({"monsters", "list"}).err.find("fewer than its 131 records"), std::string::npos);
}

// The game writes between the command's read and its write.
class MergeWithGame : public RecordCommands {
protected:
    std::vector<EditedRecord> SetLevel(const RecordFile& file, size_t index, int level) {
        const RecordChange change{index, std::nullopt, FieldValuesOf(PlayerKind(), {"Level=" + std::to_string(level)}),
                                  std::nullopt};
        std::vector<std::string> notes;
        return AppliedChanges(file, {change}, notes);
    }
    void GameWrites(const std::vector<PlayerRecord>& players) { dir.Write(Lord("PLAYER.DAT"), FileOf(players)); }
};

TEST_F(MergeWithGame, KeepsTheGamesChangesToOtherRecordsAndItsAppendedPlayers) {
    SetLordDirectory("LORD\\");
    const RecordFile file = ReadRecordFile(PlayerKind());
    const std::vector<EditedRecord> edited = SetLevel(file, 0, 7);
    std::vector<PlayerRecord> game = NoisyPlayers();
    game[2].SetNumber(F::PocketGold, 55555);
    game.push_back(PatternPlayer("Newcomer", 11));
    GameWrites(game);
    std::ostringstream out;
    EXPECT_EQ(SaveRecordEdits(dir.AsStateFolder(), file, edited, false, out), 1);
    game[0].SetNumber(F::Level, 7);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(game));
}

TEST_F(MergeWithGame, RefusesARecordBothChangedAndWritesNothing) {
    SetLordDirectory("LORD\\");
    const RecordFile file = ReadRecordFile(PlayerKind());
    const std::vector<EditedRecord> edited = SetLevel(file, 2, 7);
    std::vector<PlayerRecord> game = NoisyPlayers();
    game[2].SetNumber(F::PocketGold, 55555);
    GameWrites(game);
    std::ostringstream out;
    try {
        SaveRecordEdits(dir.AsStateFolder(), file, edited, false, out);
        ADD_FAILURE() << "saved over the game's change";
    } catch (const CommandError& e) {
        EXPECT_NE(std::string(e.what()).find("the game changed record 3 (Ann) as well; nothing written"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(game));
    // A file of another shape is not merged either.
    GameWrites({game[0]});
    EXPECT_THROW(SaveRecordEdits(dir.AsStateFolder(), file, edited, false, out), CommandError);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf({game[0]}));
}

TEST_F(MergeWithGame, AnOldExportMergesWithWhatTheGameDidSince) {
    Run({"players", "export", "old.json"});
    std::vector<PlayerRecord> game = NoisyPlayers();
    game[2].SetNumber(F::Gems, 9);  // the game, after the export
    GameWrites(game);
    Json old = Json::parse(dir.Read("old.json"));
    old[0]["Level"] = 3;
    WriteText("old.json", old.dump());
    const CommandResult imported = Run({"players", "import", "old.json"});
    EXPECT_EQ(imported.code, 0) << imported.err;
    game[0].SetNumber(F::Level, 3);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(game));
    // The export's version of a record the game changed since is no edit of it.
    old[2]["Gems"] = 4;
    WriteText("old.json", old.dump());
    EXPECT_NE(Run({"players", "import", "old.json"}).err.find("the game changed record 3 (Ann) as well"),
              std::string::npos);
}

TEST_F(MergeWithGame, AsExportedPutsABackupBackOverTheGamesChanges) {
    Run({"players", "export", "backup.json"});
    std::vector<PlayerRecord> game = NoisyPlayers();
    game[0].SetNumber(F::Gems, 9);
    game[2].SetNumber(F::Gems, 9);
    game.push_back(PatternPlayer("Newcomer", 11));
    GameWrites(game);
    const CommandResult restored = Run({"players", "import", "backup.json", "--as-exported"});
    EXPECT_EQ(restored.code, 0) << restored.err;
    std::vector<PlayerRecord> expected = NoisyPlayers();
    expected.push_back(game.back());
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(expected));
    // Not when it would bring a deleted player back.
    game[1] = PatternPlayer("Zed", 5);
    GameWrites(game);
    EXPECT_NE(Run({"players", "import", "backup.json", "--as-exported"}).err.find("record 2 (X): deleted"),
              std::string::npos);
}

TEST(CommandLineWords, TellACommandFromTheFullScreenEditor) {
    const struct {
        std::vector<std::string> words;
        bool command;
    } cases[] = {
        {{"VEX"}, false},
        {{"VEX", "--window"}, false},
        {{"VEX", "--dir", "x"}, false},
        {{"VEX", "players", "list"}, true},
        {{"VEX", "--dir", "x", "check"}, true},
        {{"VEX", "--dir=x", "mail"}, true},
        {{"VEX", "--help"}, false},
    };
    for (auto c : cases) {
        std::vector<char*> argv;
        argv.reserve(c.words.size());
        for (std::string& word : c.words) argv.push_back(word.data());
        EXPECT_EQ(IsCommandLine(static_cast<int>(argv.size()), argv.data()), c.command) << c.words.back();
    }
}

}  // namespace
