// players diff and monsters diff against an export and a kept version.
#include "cli/RecordKind.h"
#include "tests/cli/CommandTest.h"
#include "tests/support/PatternRecords.h"

namespace {

// Records of 236 bytes: Pocket Gold at 109 (four bytes, lowest first),
// Level at 127 (two), the Handle's length byte at 0 and its room behind it.
constexpr size_t kRecord = 236;
constexpr size_t kPocketGold = 109;
constexpr size_t kLevel = 127;

class DiffCommand : public CommandTest {
protected:
    DiffCommand() {
        dir.Write(Lord("PLAYER.DAT"),
                  FileOf({PatternPlayer("Bob", 1), PatternPlayer("X", 2), PatternPlayer("Ann", 3)}));
        // The two bytes behind the last monster belong to no record. The version test needs them
        // to see a row for bytes behind the records.
        dir.Write(Lord("LENEMY.DAT"), FileOf(PatternEnemies(), {0xDE, 0xAD}));
    }

    // The game's own writes: Ann's gold and level, a byte behind Bob's
    // Handle that no field shows, and a new player.
    void GameWrites() const {
        std::vector<uint8_t> file = dir.Read(Lord("PLAYER.DAT"));
        const std::vector<uint8_t> gold = {0xD2, 0x04, 0x00, 0x00};  // 1234
        // Ann is the third record, so hers starts at 2 * 236 = 472. Her gold lies at 581 to 584
        // and her Level at 599 and 600.
        std::copy(gold.begin(), gold.end(), file.begin() + 2 * kRecord + kPocketGold);
        file[2 * kRecord + kLevel] = 12;
        file[2 * kRecord + kLevel + 1] = 0;
        // "Bob" takes bytes 1 to 3 after the length byte, so byte 5 is unused room. Flipping all
        // its bits changes it whatever it held before.
        file[5] ^= 0xFF;
        const PlayerRecord cid = PatternPlayer("Cid", 4);
        file.insert(file.end(), cid.bytes.begin(), cid.bytes.end());
        dir.Write(Lord("PLAYER.DAT"), file);
    }

    // Expects every line, the last one too, to end in CR LF, and returns them without it. A header
    // and one row give two strings.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find("\r\n", start);
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
};

// The export has one name, old.txt, in both rounds and diff is not told its format, so it must
// tell JSON from CSV by the content. The --format given to diff is for its own output.
TEST_F(DiffCommand, AnExportShowsTheGamesChangesFieldByField) {
    for (const std::string format : {"json", "csv"}) {
        SCOPED_TRACE(format);
        // GameWrites of the first round is still in the file, Cid included, so the second round
        // needs the three players back before it exports.
        dir.Write(Lord("PLAYER.DAT"),
                  FileOf({PatternPlayer("Bob", 1), PatternPlayer("X", 2), PatternPlayer("Ann", 3)}));
        ASSERT_EQ(Run({"players", "export", "--format", "json", "old.json"}).code, 0);
        ASSERT_EQ(Run({"players", "export", "--format", format, "old.txt"}).code, 0);
        // Read as JSON in the CSV round as well, so that the old values expected below come from
        // one place. The array counts from 0: old[2] is record 3, Ann.
        const Json old = Json::parse(dir.Read("old.json"));
        EXPECT_EQ(Run({"players", "diff", "old.txt"}).out, "PLAYER.DAT: no differences from the export\n");
        GameWrites();
        const CommandResult diff = Run({"players", "diff", "old.txt", "--format", "csv"});
        ASSERT_EQ(diff.code, 0) << diff.err;
        // Rows come in record order, and record 2, which nobody touched, has none. The flipped
        // byte gets one (raw) row without values, and Cid's record gets one row, not one for each
        // field.
        const std::vector<std::string> expected = {
            "Record,Handle,Field,Now,Export",
            "1,Bob,(raw),bytes that no field shows,differ",
            "3,Ann,Pocket Gold,1234," + old[2]["Pocket Gold"].dump(),
            "3,Ann,Level,12," + old[2]["Level"].dump(),
            "4,Cid,(record),there,not there",
        };
        EXPECT_EQ(Lines(diff.out), expected) << diff.out;
    }
}

TEST_F(DiffCommand, AVersionKeptBySetIsComparedAsItsFile) {
    // Must live before the first set: version 1 is the file as it was just before that command
    // saved.
    const KeepingVersions keeping;
    ASSERT_EQ(Run({"players", "set", "Ann", "Level=12"}).code, 0);
    // Versions are counted for each file apart, so this save makes a version 1 of LENEMY.DAT
    // beside the one of PLAYER.DAT.
    ASSERT_EQ(Run({"monsters", "set", "Monster 2", "Name=Big Rat"}).code, 0);
    const CommandResult players = Run({"players", "diff", "--version", "1", "--format", "csv"});
    ASSERT_EQ(players.code, 0) << players.err;
    EXPECT_EQ(Lines(players.out).size(), 2u) << players.out;
    EXPECT_EQ(Lines(players.out)[0], "Record,Handle,Field,Now,Version 1");
    EXPECT_TRUE(Lines(players.out)[1].starts_with("3,Ann,Level,12,")) << players.out;
    // What follows the 131 records of 239 bytes, 31,309 bytes on: the game's since.
    std::vector<uint8_t> monstersNow = dir.Read(Lord("LENEMY.DAT"));
    // 131 * 239 = 31,309. The two bytes more show that set kept what follows the records, and the
    // writes at 31309 and 31310 need them there.
    ASSERT_EQ(monstersNow.size(), 31309u + 2);
    monstersNow[31309] = 0xBE;
    monstersNow[31310] = 0xEF;
    dir.Write(Lord("LENEMY.DAT"), monstersNow);
    // The record is named as it is now, Big Rat, with the old name in the last column. The bytes
    // behind the records have no number or name, so those two cells stay empty, and the values are
    // told in hex.
    const CommandResult monsters = Run({"monsters", "diff", "--version", "1", "--format", "csv"});
    EXPECT_EQ(monsters.out,
              "Record,Name,Field,Now,Version 1\r\n2,Big Rat,Name,Big Rat,Monster 2\r\n"
              ",,(bytes behind the records),beef,dead\r\n")
        << monsters.err;
}

// A patch of a few fields compares those only, and counts over the bytes it was made from.
TEST_F(DiffCommand, GivenFieldsOfAPartOfTheFileAreComparedAlone) {
    Run({"players", "export", "old.json"});
    Json old = Json::parse(dir.Read("old.json"));
    // Two kinds of entry, out of record order: record 3 with its Level alone, and Bob's whole
    // entry. The diff still tells Bob before Ann.
    Json patch = Json::array({{{"record", 3}, {"Level", 40}}, old[0]});
    patch[1]["Level"] = 41;
    WriteText("patch.json", patch.dump());
    // Ann's new gold and the new player Cid get no row below, since the patch gives neither. Her
    // Level does: 12 now against 40 in the patch.
    GameWrites();
    const CommandResult diff = Run({"players", "diff", "patch.json", "--format", "csv"});
    ASSERT_EQ(diff.code, 0) << diff.err;
    // Bob's hidden byte is not told beside a field that differs, as set and import tell changes.
    EXPECT_EQ(Lines(diff.out),
              (std::vector<std::string>{"Record,Handle,Field,Now,Export",
                                        "1,Bob,Level," + old[0]["Level"].dump() + ",41", "3,Ann,Level,12,40"}))
        << diff.out;
}

TEST_F(DiffCommand, WhatCannotBeComparedIsRefused) {
    WriteText("norecord.json", R"([{"Level": 3}])");
    WriteText("twice.json", R"([{"record": 1}, {"record": 1}])");
    WriteText("bad.json", R"([{"record": 1, "Level": "high"}])");
    // "give one" answers both no source and two sources. Version 1 is missing because this test
    // holds no KeepingVersions and saves nothing. Each error is a piece of the message, enough to
    // tell which check refused.
    const struct {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"players", "diff"}, "give one"},
        {{"players", "diff", "norecord.json", "--version", "1"}, "give one"},
        {{"players", "diff", "--version", "1"}, "no version 1 of PLAYER.DAT"},
        {{"players", "diff", "norecord.json"}, "entry 1: no record number"},
        {{"players", "diff", "twice.json"}, "record 1 is in the export twice"},
        {{"players", "diff", "bad.json"}, "Level"},
        {{"players", "diff", "missing.json"}, "missing.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const CommandResult result = Run(c.words);
        EXPECT_NE(result.code, 0);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
}

}  // namespace
