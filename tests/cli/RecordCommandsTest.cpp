/*
 * Checks the commands for players, monsters, weapons, armour and masters down to the byte. The
 * fixture writes the five record files with known content, some with extra bytes behind the last
 * record; a test runs a command and compares the file with the one expected, in which only the
 * bytes of the changed fields differ. The merge tests call the read, change and save steps
 * themselves, in that order, to put a write by the game between them. The last test covers how a
 * command line is told from a start of the editor.
 */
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
    // The X in the middle makes record numbers and positions differ: records count from 1 and
    // include it, positions count from 0 and skip it, so Ann is record 3 at position 1.
    std::vector<PlayerRecord> players{PatternPlayer("`%Bob", 3), PatternPlayer("X", 5), PatternPlayer("Ann", 9)};
    // Beyond the editor's bound of 12, so a command that clamped values it was not asked to change
    // would alter this file.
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
        // Four bytes that belong to no record; WEAPONS.DAT and TRAINERS.DAT have such a tail too.
        // Comparing whole files then shows whether a save keeps what stands behind the last
        // record.
        dir.Write(Lord("LENEMY.DAT"), FileOf(PatternEnemies(), {0xDE, 0xAD, 0x00, 0xBE}));
        dir.Write(Lord("WEAPONS.DAT"), FileOf(PatternShop(), {0x1A}));
        dir.Write(Lord("ARMOR.DAT"), FileOf(PatternShop()));
        dir.Write(Lord("TRAINERS.DAT"), FileOf(PatternMasters(), {0, 0}));
    }
};

// The bytes of file from at on are bytes, and no other byte differs from was.
void ExpectOnlyChanged(const std::vector<uint8_t>& after, const std::vector<uint8_t>& was, size_t at,
                       const std::vector<uint8_t>& bytes) {
    // The loop below indexes both vectors up to was.size(), so a differing length has to end the
    // helper here. The caller must also pass a range that lies inside the file.
    ASSERT_EQ(after.size(), was.size());
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + static_cast<std::ptrdiff_t>(at),
                                   after.begin() + static_cast<std::ptrdiff_t>(at + bytes.size())),
              bytes);
    for (size_t i = 0; i < was.size(); ++i) {
        if (i < at || i >= at + bytes.size()) {
            ASSERT_EQ(after[i], was[i]) << "byte " << i;
        }
    }
}

// A command reads nothing a killed save left torn: the rewrite is finished first, as the editor does.
TEST_F(RecordCommands, AnInterruptedRewriteIsFinishedBeforeTheCommandReads) {
    const std::vector<uint8_t> original =
        FileOf({PatternPlayer("Ann"), PatternPlayer("Bob", 2), PatternPlayer("Cid", 3), PatternPlayer("Dan", 4)});
    const std::vector<uint8_t> replacement =
        FileOf({PatternPlayer("Ann"), PatternPlayer("Bob", 2), PatternPlayer("Cid", 3), PatternPlayer("Eve", 5)});
    // Four records of 236 bytes, so the cut at 512 falls 40 bytes into the third record.
    ASSERT_EQ(original.size(), 944u);
    // The kill came after the first 512 bytes of the new file.
    std::vector<uint8_t> left(replacement.begin(), replacement.begin() + 512);
    // The fourth record, at 708, is still Dan's in this mix, so a command that read the file as it
    // stands would list Dan and not Eve.
    left.insert(left.end(), original.begin() + 512, original.end());
    dir.Write(Lord("PLAYER.DAT"), original);
    LeaveInterruptedRewrite(State(), dir / Lord("PLAYER.DAT"), original, replacement, left);
    const CommandResult listed = Run({"players", "list"});
    EXPECT_EQ(listed.code, 0) << listed.err;
    EXPECT_NE(listed.err.find("/LORD/PLAYER.DAT: a save was interrupted; it is finished now.\n"), std::string::npos)
        << listed.err;
    EXPECT_NE(listed.out.find("Eve"), std::string::npos);
    EXPECT_EQ(listed.out.find("Dan"), std::string::npos);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), replacement);
}

TEST_F(RecordCommands, ExportThenImportLeavesEveryByte) {
    const std::vector<uint8_t> players = dir.Read(Lord("PLAYER.DAT"));
    const std::vector<uint8_t> monsters = dir.Read(Lord("LENEMY.DAT"));
    const std::vector<uint8_t> weapons = dir.Read(Lord("WEAPONS.DAT"));
    const std::vector<uint8_t> armour = dir.Read(Lord("ARMOR.DAT"));
    const std::vector<uint8_t> masters = dir.Read(Lord("TRAINERS.DAT"));
    for (const std::string command : {"players", "monsters", "weapons", "armour", "masters"}) {
        for (const std::string format : {"json", "csv"}) {
            SCOPED_TRACE(command + " " + format);
            const CommandResult exported = Run({command, "export", "--format", format, "export.txt"});
            ASSERT_EQ(exported.code, 0) << exported.err;
            // No format is given and the name export.txt says nothing of it, so the import has to
            // tell JSON from CSV by the content.
            const CommandResult imported = Run({command, "import", "export.txt"});
            EXPECT_EQ(imported.code, 0) << imported.err;
            EXPECT_NE(imported.out.find("nothing to change"), std::string::npos) << imported.out;
            EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), players);
            EXPECT_EQ(dir.Read(Lord("LENEMY.DAT")), monsters);
            EXPECT_EQ(dir.Read(Lord("WEAPONS.DAT")), weapons);
            EXPECT_EQ(dir.Read(Lord("ARMOR.DAT")), armour);
            EXPECT_EQ(dir.Read(Lord("TRAINERS.DAT")), masters);
        }
    }
}

TEST_F(RecordCommands, ExportShowsCp437AsUtf8AndTheRawRecord) {
    const CommandResult shown = Run({"players", "show", "Ann", "--format", "json"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    const Json record = Json::parse(shown.out);
    EXPECT_EQ(record["record"], 3);
    EXPECT_EQ(record["position"], 1);
    // The bytes 0x84, 0x01, 0xDB and 0xB0 come out as an a umlaut, a smiling face, a full block
    // and a light shade: 0x01 is a control character in ASCII but has a picture in CP437.
    EXPECT_EQ(record["Real Name"], "J\u00e4rg \u263a \u2588\u2591");
    EXPECT_EQ(record["raw"].get<std::string>().size(), 472u);
    EXPECT_EQ(record["raw"].get<std::string>().substr(0, 8), "03416e6e");  // length 3, "Ann"
    // With neither a format nor a file, export writes JSON to standard output. The list counts
    // from 0, so at(1) is record 2, the deleted X, which is exported but has no position.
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
    // The length is 4 + 3 + 4 letters and 2 spaces, so 13. Only the ASCII letters become capitals:
    // the a umlaut stays 0x84 and does not turn into 0x8E.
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

// Numbers out of range are pulled to the nearest bound and stored lowest byte first: -3 gives
// Level 0, 300 gives Married To 255 (FF 00) and -7 gives -1 (FF FF). Gold stops one short of the
// int32 ends, so 2147483647 becomes 2147483646 (FE FF FF 7F), and 9999999999, too big for an
// int32, ends there too. What yes stores depends on the field: 5 for Seen Master, 1 for Horse.
TEST_F(RecordCommands, SetStoresAsTheEditorWithinItsBounds) {
    // A text row lists the length byte and the characters. The long Handle is cut at 20, after the
    // W of West, while john o'hara goes in whole and in capitals; the bytes behind a shorter text
    // must stay as they were.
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
        // Start values that differ from what the yes and no rows store, so a set that wrote
        // nothing could not pass: Seen Master goes from 1 to 5, Horse from 5 to 1, Player Dead
        // from 5 to 0.
        ann.SetNumber(F::SeenMaster, 1);
        ann.SetNumber(F::Horse, 5);
        ann.SetNumber(F::PlayerDead, 5);
        std::vector<PlayerRecord> before = NoisyPlayers();
        before[2] = ann;
        dir.Write(Lord("PLAYER.DAT"), FileOf(before));
        // The 1 is a position, which is Ann's, so the change is expected in record 3: for Level at
        // 2 x 236 + 127 = 599.
        const CommandResult set = Run({"players", "set", "1", c.assignment});
        ASSERT_EQ(set.code, 0) << set.err;
        ExpectOnlyChanged(dir.Read(Lord("PLAYER.DAT")), FileOf(before),
                          2 * PlayerRecord::kSize + static_cast<size_t>(c.offset), c.bytes);
    }
}

TEST_F(RecordCommands, SetOfTheShopsAndTheMastersChangesOnlyThatFieldsBytes) {
    // Shop items and masters, unlike players, are numbered from 1: item 15 starts at 14 x 264 =
    // 3696. A name finds the record as well. Values too big for an int16 stop at its ends: 70000
    // becomes 32767 (FF 7F) and -40000 becomes -32768 (00 80). 10000000 is 0x989680, stored as 80
    // 96 98 00.
    const struct {
        std::string command, file, id, assignment;
        size_t at;  // in the file
        std::vector<uint8_t> bytes;
    } cases[] = {
        // Records of 264 bytes: the name at 0, the price at 256, what it adds at 260.
        {"weapons", "WEAPONS.DAT", "1", "Price=250", 256, {0xFA, 0, 0, 0}},
        {"weapons", "WEAPONS.DAT", "item 3", "Strength=-2", 2 * 264 + 260, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"weapons", "WEAPONS.DAT", "2", "Name=The Sword of a Hundred Names", 264, {20,  'T', 'h', 'e', ' ', 'S', 'w',
                                                                                   'o', 'r', 'd', ' ', 'o', 'f', ' ',
                                                                                   'a', ' ', 'H', 'u', 'n', 'd', 'r'}},
        {"armour", "ARMOR.DAT", "15", "Defence=1000", 14 * 264 + 260, {0xE8, 0x03, 0, 0}},
        // Records of 219 bytes: texts at 0, 31, 52, 103, 154; int16 at 205 to 213; an int32 at 215.
        {"masters", "TRAINERS.DAT", "Master 2", "Weapon=Axe", 219 + 31, {3, 'A', 'x', 'e'}},
        {"masters", "TRAINERS.DAT", "1", "Advice 2=`2Go", 154, {4, '`', '2', 'G', 'o'}},
        {"masters", "TRAINERS.DAT", "3", "Gives Defence=70000", 2 * 219 + 213, {0xFF, 0x7F}},
        {"masters", "TRAINERS.DAT", "3", "Hit Points=-40000", 2 * 219 + 207, {0x00, 0x80}},
        {"masters", "TRAINERS.DAT", "11", "Experience=10000000", 10 * 219 + 215, {0x80, 0x96, 0x98, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command + " " + c.assignment);
        const std::vector<uint8_t> before = dir.Read(Lord(c.file));
        const CommandResult set = Run({c.command, "set", c.id, c.assignment});
        ASSERT_EQ(set.code, 0) << set.err;
        ExpectOnlyChanged(dir.Read(Lord(c.file)), before, c.at, c.bytes);
        dir.Write(Lord(c.file), before);
    }
}

TEST_F(RecordCommands, SetOfHpMaxComesBeforeHitPointsAndClampsAreNoted) {
    // Applied in the order given, 99 would be cut to the old maximum of 50. The file expected
    // below holds 99 and 100, so HP Max has to be applied first.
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
    // The dry run goes as far as naming the record, the field and both values, yet the file must
    // still equal what the fixture wrote, tail included.
    EXPECT_EQ(dir.Read(Lord("LENEMY.DAT")), FileOf(PatternEnemies(), {0xDE, 0xAD, 0x00, 0xBE}));
}

// Serves two tests: text is a whole import file in one and the word that picks a player in the
// other. The error is a part of the expected message, searched for in standard error.
struct BadInput {
    std::string text;
    std::string error;
};

TEST_F(RecordCommands, BadImportsNameRecordAndFieldAndWriteNothing) {
    // Zeros of the right length. Dropping one and adding a g keeps the 472 digits, so the row gets
    // past the check of the length to the check of the digits.
    const std::string raw(472, '0');
    // The rows about field values need real raw bytes: with them an entry passes as made from the
    // record in the file, and the error is about the field.
    const Json exported = Json::parse(Run({"players", "export"}).out);
    // An entry of the record as exported, with these fields.
    const auto entry = [&](int record, const std::string& fields) {
        return "[{\"record\": " + std::to_string(record) + ", \"raw\": " + exported[record - 1]["raw"].dump() + ", " +
               fields + "}]";
    };
    const std::string bob = exported[0]["raw"].get<std::string>();
    const BadInput cases[] = {
        {"[{\"record\": 1,", "not JSON"},
        {"[3]", "entry 1 of the list is not a record"},
        {"[{\"Level\": 3}]", "entry 1: no \"record\" number"},
        {"[{\"record\": 9}]", "record 9 is not in PLAYER.DAT, which holds 3"},
        {"[{\"record\": 1, \"Lvl\": 3}]", "record 1: Lvl: no field \"Lvl\""},
        {entry(1, "\"Level\": \"high\""), "record 1 (Bob): Level: \"high\" is not a whole number"},
        {entry(1, "\"Level\": 2.5"), "record 1 (Bob): Level: 2.5 is not a whole number"},
        {"[{\"record\": 3, \"Handle\": \"Ann\u20ac\"}]",
         "record 3 (Ann): Handle: \"\u20ac\" (U+20AC) has no character"},
        {"[{\"record\": 3, \"Handle\": \"X\"}]", "entry 1: record 3 holds Ann now, not X; nothing written"},
        {"[{\"record\": 2, \"Handle\": \"Zed\"}]", "entry 1: record 2 holds X now, not Zed; nothing written"},
        {entry(3, "\"deleted\": true"), "record 3 (Ann): deleted: deleting or bringing back"},
        {entry(3, "\"Gender\": \"other\""), "Gender: \"other\" is neither female nor male"},
        {entry(3, "\"Class\": 4"), "Class: 4 is no class"},
        {"[{\"record\": 3, \"raw\": \"0a\"}]", "record 3: raw: raw holds 2 hex digits"},
        {"[{\"record\": 3, \"raw\": \"" + raw.substr(1) + "g\"}]", "raw holds \"g\", which is no hex digit"},
        {"[{\"record\": 1, \"raw\": \"" + bob + "\"}, {\"record\": 1, \"raw\": \"" + bob + "\"}]",
         "record 1 is given twice"},
        {"record,Level\r\n1,\"4\r\n", "CSV line"},
        {"record,Level\r\n1,4,5\r\n", "CSV line 2 has 3 cells, the header 2"},
        {"record,raw,Level\r\n1," + bob + ",four\r\n", "record 1 (Bob): Level: \"four\" is not a whole number"},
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

struct MatchCase {
    std::string what;
    std::string text;  // the import
    std::vector<std::string> options;
    std::string said;  // on standard error
    int changed;       // the record whose Pocket Gold becomes 1234; 0: refused
};

// The export is older than the file: the deleted player it holds as record
// 2 was dropped since, and every later record moved down one.
TEST_F(RecordCommands, AnImportEntryChangesTheRecordItNamesOrNothing) {
    const std::vector<PlayerRecord> before{PatternPlayer("Emberfist", 3), PatternPlayer("X", 5),
                                           PatternPlayer("Goldie", 9), PatternPlayer("`2Rook", 11),
                                           PatternPlayer("rook", 13)};
    dir.Write(Lord("PLAYER.DAT"), FileOf(before));
    const Json old = Json::parse(Run({"players", "export"}).out);
    // The X is gone, so Goldie, `2Rook and rook are now records 2, 3 and 4, one lower than in old.
    // Their positions are the same as before, since a deleted player has none.
    const std::vector<uint8_t> now = FileOf({before[0], before[2], before[3], before[4]});
    const auto with = [](Json entry, const Json& changes) {
        entry.update(changes);
        return entry;
    };
    const auto without = [](Json entry, const std::string& key) {
        entry.erase(key);
        return entry;
    };
    // Building a vector first makes the result a list even for one entry. A bare brace list might
    // not, as the JSON library can read a list of name and value pairs as an object.
    const auto json = [](std::initializer_list<Json> entries) { return Json(std::vector<Json>(entries)).dump(); };
    const Json gold = {{"Pocket Gold", 1234}};
    const Json moved = with(old[2], gold);             // Goldie as record 3, position 1
    const Json goldie = with(moved, {{"record", 2}});  // and as numbered now
    const Json rook = with(old[3], {{"record", 3}, {"Pocket Gold", 1234}});
    const std::string goldieRaw = old[2]["raw"].get<std::string>();
    // By record, the number, the Handle as spelled, the position and the name in raw have to agree
    // with the file, and raw has to be there; one disagreement refuses the whole import. With
    // --by-name, case and colour codes are ignored and a moved record is found, but raw, if given,
    // must still carry that player's name, and a name that fits two players is refused.
    const MatchCase cases[] = {
        {"as numbered now", json({goldie}), {}, "", 2},
        {"colour codes and all", json({rook}), {}, "", 3},
        {"an entry of a record that moved",
         json({moved}),
         {},
         "entry 1: record 3 holds `2Rook now, not Goldie; nothing written",
         0},
        {"case counts",
         json({with(goldie, {{"Handle", "goldie"}})}),
         {},
         "entry 1: record 2 holds Goldie now, not goldie; nothing written",
         0},
        {"colour codes count",
         json({with(rook, {{"Handle", "Rook"}})}),
         {},
         "entry 1: record 3 holds `2Rook now, not Rook; nothing written",
         0},
        {"raw made from another",
         json({with(goldie, {{"raw", old[0]["raw"]}})}),
         {},
         "entry 1: record 2 holds Goldie now, not Emberfist (the name in raw); nothing written",
         0},
        {"the name in raw without the field",
         json({without(with(goldie, {{"raw", old[0]["raw"]}}), "Handle")}),
         {},
         "entry 1: record 2 holds Goldie now, not Emberfist (the name in raw); nothing written",
         0},
        {"no raw",
         json({without(goldie, "raw")}),
         {},
         "entry 1: record 2: no raw bytes, so nothing tells what it was made from; export again, or --by-name to "
         "patch by name",
         0},
        {"position disagrees",
         json({with(goldie, {{"position", 0}})}),
         {},
         "entry 1: record 2 is at position 1 now, not at position 0; nothing written",
         0},
        {"position of a deleted one",
         json({with(goldie, {{"position", nullptr}})}),
         {},
         "entry 1: record 2 is at position 1 now, not deleted; nothing written",
         0},
        {"all or nothing",
         json({goldie, with(old[4], gold)}),
         {},
         "entry 2: record 5 is not in PLAYER.DAT, which holds 4",
         0},
        {"moved, by name", json({moved}), {"--by-name"}, "entry 1: Goldie is record 2 now, not 3", 2},
        {"no raw, by name", json({{{"Handle", "goldie"}, {"Pocket Gold", 1234}}}), {"--by-name"}, "", 2},
        {"colour codes ignored by name",
         json({{{"Handle", "`4emberFIST"}, {"Pocket Gold", 1234}}}),
         {"--by-name"},
         "",
         1},
        {"raw made from another, by name",
         json({with(moved, {{"raw", old[0]["raw"]}})}),
         {"--by-name"},
         "entry 1: record 2 holds Goldie now, not Emberfist (the name in raw); nothing written",
         0},
        {"several by name",
         json({{{"Handle", "Rook"}, {"Pocket Gold", 1234}}}),
         {"--by-name"},
         "entry 1: several players are named Rook: record 3 (Rook), record 4 (rook); import them by record, with raw",
         0},
        {"none by name",
         json({{{"Handle", "Nobody"}, {"Pocket Gold", 1234}}}),
         {"--by-name"},
         "entry 1: no player named Nobody in PLAYER.DAT",
         0},
        {"no name, by name",
         json({{{"record", 2}, {"Pocket Gold", 1234}}}),
         {"--by-name"},
         "entry 1: no Handle, so nothing tells which player it patches",
         0},
        {"CSV as numbered now",
         "record,position,Handle,Pocket Gold,raw\r\n2,1,Goldie,1234," + goldieRaw + "\r\n",
         {},
         "",
         2},
        {"CSV of a record that moved",
         "record,position,Handle,Pocket Gold,raw\r\n3,1,Goldie,1234," + goldieRaw + "\r\n",
         {},
         "CSV line 2: record 3 holds `2Rook now, not Goldie; nothing written",
         0},
        {"CSV without raw",
         "record,Handle,Pocket Gold\r\n2,Goldie,1234\r\n",
         {},
         "CSV line 2: record 2: no raw bytes",
         0},
        {"CSV without raw, by name", "Handle,Pocket Gold\r\nGoldie,1234\r\n", {"--by-name"}, "", 2},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write(Lord("PLAYER.DAT"), now);
        WriteText("import.txt", c.text);
        std::vector<std::string> words{"players", "import", "import.txt"};
        words.insert(words.end(), c.options.begin(), c.options.end());
        const CommandResult imported = Run(words);
        // The record number doubles as the verdict: 0 means exit code 1 and a file left as it was,
        // another number a success.
        EXPECT_EQ(imported.code, c.changed ? 0 : 1) << imported.err;
        EXPECT_NE(imported.err.find(c.said), std::string::npos) << imported.err;
        // Records of 236 bytes, Pocket Gold at 109: 1234 is D2 04 00 00.
        std::vector<uint8_t> expected = now;
        if (c.changed) {
            const std::vector<uint8_t> gold{0xD2, 0x04, 0x00, 0x00};
            std::copy(gold.begin(), gold.end(), expected.begin() + (c.changed - 1) * 236 + 109);
        }
        EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), expected);
    }
}

// LENEMY.DAT's records are known by their Name.
TEST_F(RecordCommands, AMonsterIsMatchedByItsName) {
    const std::vector<uint8_t> monsters = dir.Read(Lord("LENEMY.DAT"));
    Json entry = Json::parse(Run({"monsters", "show", "2", "--format", "json"}).out);
    // The entry still has record 2 and its raw bytes; only the Name disagrees with the file.
    entry["Name"] = "Monster 3";
    WriteText("import.json", Json::array({entry}).dump());
    EXPECT_NE(Run({"monsters", "import", "import.json"})
                  .err.find("entry 1: record 2 holds Monster 2 now, not Monster 3; nothing written"),
              std::string::npos);
    EXPECT_EQ(dir.Read(Lord("LENEMY.DAT")), monsters);
    // Neither record nor raw is needed by name, and the small m still finds Monster 3, whose gold
    // is at 2 x 239 + 65 = 543.
    WriteText("import.json", R"([{"Name": "monster 3", "Gold": 1234}])");
    const CommandResult patched = Run({"monsters", "import", "import.json", "--by-name"});
    EXPECT_EQ(patched.code, 0) << patched.err;
    // Records of 239 bytes, Gold at 65.
    std::vector<uint8_t> expected = monsters;
    const std::vector<uint8_t> gold{0xD2, 0x04, 0x00, 0x00};
    std::copy(gold.begin(), gold.end(), expected.begin() + 2 * 239 + 65);
    EXPECT_EQ(dir.Read(Lord("LENEMY.DAT")), expected);
}

TEST_F(RecordCommands, BadSetsAndLookupsAreRefused) {
    // A word of digits is taken as a position and not as a name. The last one is too big for a
    // 32-bit number and must come back in the message as typed.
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
    // X as a Handle is the mark of a deleted player, so set refuses to write it.
    EXPECT_NE(Run({"players", "set", "Ann", "Handle=X"}).err.find("a Handle of X deletes the player"),
              std::string::npos);
    EXPECT_EQ(Run({"players", "frobnicate"}).code, 2);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(NoisyPlayers()));
}

TEST_F(RecordCommands, ShortOrRaggedFilesAreRefused) {
    // Two records take 472 bytes, so 500 leaves 28 over.
    dir.Write(Lord("PLAYER.DAT"), std::vector<uint8_t>(500, 1));
    EXPECT_NE(Run({"players", "list"}).err.find("PLAYER.DAT holds 500 bytes, not a whole number"), std::string::npos);
    // One byte short: 131 records of 239 bytes are 31309. The armour file below is one short as
    // well, of 15 x 264 = 3960.
    dir.Write(Lord("LENEMY.DAT"), std::vector<uint8_t>(31308, 1));
    EXPECT_NE(Run({"monsters", "list"}).err.find("fewer than its 131 records"), std::string::npos);
    dir.Write(Lord("ARMOR.DAT"), std::vector<uint8_t>(3959, 1));
    EXPECT_NE(Run({"armour", "list"}).err.find("fewer than its 15 records"), std::string::npos);
}

// The game writes between the command's read and its write.
class MergeWithGame : public RecordCommands {
protected:
    // Builds the edit in memory and writes nothing; index counts records from 0. The level goes
    // through the text form that set takes, such as Level=7. Notes about clamping are dropped,
    // which loses nothing while the callers pass values within the bounds.
    std::vector<EditedRecord> SetLevel(const RecordFile& file, size_t index, int level) {
        const RecordChange change{index, std::nullopt, FieldValuesOf(PlayerKind(), {"Level=" + std::to_string(level)}),
                                  std::nullopt};
        std::vector<std::string> notes;
        return AppliedChanges(file, {change}, notes);
    }
    void GameWrites(const std::vector<PlayerRecord>& players) { dir.Write(Lord("PLAYER.DAT"), FileOf(players)); }
};

TEST_F(MergeWithGame, KeepsTheGamesChangesToOtherRecordsAndItsAppendedPlayers) {
    // No command line runs here to name the directory, so it has to be set before ReadRecordFile
    // looks for PLAYER.DAT.
    SetLordDirectory("LORD\\");
    // This is the state the edits are based on; the save needs it to tell the game's changes on
    // disk from the command's own.
    const RecordFile file = ReadRecordFile(PlayerKind());
    const std::vector<EditedRecord> edited = SetLevel(file, 0, 7);
    std::vector<PlayerRecord> game = NoisyPlayers();
    game[2].SetNumber(F::PocketGold, 55555);
    game.push_back(PatternPlayer("Newcomer", 11));
    GameWrites(game);
    std::ostringstream out;
    EXPECT_EQ(SaveRecordEdits(dir.AsStateFolder(), file, edited, false, out), 1);
    // Expected is the game's file with the one edit added: the new gold, the fourth player and
    // level 7 all stand.
    game[0].SetNumber(F::Level, 7);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(game));
}

TEST_F(MergeWithGame, RefusesARecordBothChangedAndWritesNothing) {
    SetLordDirectory("LORD\\");
    const RecordFile file = ReadRecordFile(PlayerKind());
    const std::vector<EditedRecord> edited = SetLevel(file, 2, 7);
    std::vector<PlayerRecord> game = NoisyPlayers();
    // The game changes the gold and the edit the level, yet the save is refused: a clash is judged
    // by the record, not by the field.
    game[2].SetNumber(F::PocketGold, 55555);
    GameWrites(game);
    std::ostringstream out;
    // A try block in place of EXPECT_THROW, as the message is checked too; ADD_FAILURE covers the
    // case that nothing is thrown.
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
    // The file now has fewer records than were read, unlike the one with an appended player, which
    // is merged.
    EXPECT_THROW(SaveRecordEdits(dir.AsStateFolder(), file, edited, false, out), CommandError);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf({game[0]}));
}

TEST_F(MergeWithGame, AnOldExportMergesWithWhatTheGameDidSince) {
    Run({"players", "export", "old.json"});
    std::vector<PlayerRecord> game = NoisyPlayers();
    game[2].SetNumber(F::Gems, 9);  // the game, after the export
    GameWrites(game);
    Json old = Json::parse(dir.Read("old.json"));
    // The other entries still hold values from before the game's write. Ann's raw bytes show that
    // her Gems were not edited, so the import leaves the 9 in place.
    old[0]["Level"] = 3;
    WriteText("old.json", old.dump());
    const CommandResult imported = Run({"players", "import", "old.json"});
    EXPECT_EQ(imported.code, 0) << imported.err;
    game[0].SetNumber(F::Level, 3);
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(game));
    // The export's version of a record the game changed since is no edit of it.
    old[2]["Gems"] = 4;
    WriteText("old.json", old.dump());
    // Gems 4 now differs from Ann's raw bytes, so it is an edit, and the game has changed her
    // record since.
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
    // With --as-exported the exported values win even where nobody edited them, so the Gems of
    // both players go back. The newcomer stays, as the backup has no entry for record 4.
    const CommandResult restored = Run({"players", "import", "backup.json", "--as-exported"});
    EXPECT_EQ(restored.code, 0) << restored.err;
    std::vector<PlayerRecord> expected = NoisyPlayers();
    expected.push_back(game.back());
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), FileOf(expected));
    // Not when it would bring a deleted player back.
    game[1] = PatternPlayer("Zed", 5);
    GameWrites(game);
    EXPECT_NE(Run({"players", "import", "backup.json", "--as-exported"})
                  .err.find("entry 2: record 2 holds Zed now, not X; nothing written"),
              std::string::npos);
}

TEST(CommandLineWords, TellACommandFromTheFullScreenEditor) {
    // The option --dir takes the next word as its value, so the x alone is no command, while in
    // --dir=x the value is part of the word and mail is one. A lone --help does not count as a
    // command either.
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
    // A copy, since argv needs pointers to characters that may be written, which the const rows
    // cannot give. The copy outlives argv, so the pointers stay good for the call.
    for (auto c : cases) {
        std::vector<char*> argv;
        argv.reserve(c.words.size());
        for (std::string& word : c.words) argv.push_back(word.data());
        EXPECT_EQ(IsCommandLine(static_cast<int>(argv.size()), argv.data()), c.command) << c.words.back();
    }
}

}  // namespace
