// What a sysop's script relies on: the parser's words, visible output,
// refusals that write nothing, and the output forms of list, show and export.
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "tests/cli/CommandTest.h"
#include "tests/support/PatternRecords.h"

namespace {

using Json = nlohmann::ordered_json;
namespace F = PlayerFields;

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A C0 control or DEL other than a line end (CSV's CR LF): what must never reach a terminal.
bool HoldsControl(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<uint8_t>(c);
        return (b < 0x20 && b != '\n' && b != '\r') || b == 0x7F;
    });
}

PlayerRecord Player(std::string_view handle, uint8_t seed) {
    PlayerRecord record = PatternPlayer(handle, seed);
    for (const RecordText text : {F::RealName, F::WeaponName, F::ArmourName}) record.SetText(text, "Some Text");
    record.SetNumber(F::MarriedTo, -1);
    record.SetNumber(F::Level, 5);
    return record;
}

class CommandConventions : public CommandTest {
protected:
    CommandConventions() {
        dir.Write(Lord("PLAYER.DAT"), FileOf({Player("Bob", 1), Player("X", 2), Player("Ann", 3)}));
        dir.Write(Lord("LENEMY.DAT"), FileOf(PatternEnemies()));
        WriteText(Lord("LORDTXT.DAT"), "@#MAIN\r\nHello\r\n@#SHOP\r\nBuy\r\n");
    }
    std::vector<uint8_t> Players() const { return dir.Read(Lord("PLAYER.DAT")); }
};

TEST_F(CommandConventions, TheParserSpeaksAsEveryOtherMessageAndNamesWhatItDoesNotKnow) {
    const struct {
        std::vector<std::string> words;
        int code;
        std::string err;  // how standard error starts
    } cases[] = {
        {{"frob"},
         2,
         "VEX: unknown command 'frob'; VEX takes players, monsters, weapons, armour, masters, menus, lines, mail, "
         "versions, restore, check\n"},
        {{"players", "frob"},
         2,
         "VEX: unknown command 'players frob'; players takes list, show, set, export, import, diff\n"},
        {{"players"}, 2, "VEX: players needs a command: list, show, set, export, import, diff\n"},
        {{"help", "players", "frob"}, 2, "VEX: unknown command 'players frob'; players takes list, show, set, export"},
        {{"players", "list", "--format", "xml"}, 2, "VEX: --format: xml not in {table,csv,json,ndjson}"},
        {{"players", "show"}, 2, "VEX: NAME|POSITION is required; VEX help players show tells more\n"},
        {{"players", "list", "--bogus"}, 2, "VEX: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front() + (c.words.size() > 1 ? " " + c.words[1] : ""));
        const CommandResult result = Run(c.words);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CommandConventions, HelpAnswersForTheProgramAndEachCommand) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"-h"}, {"help"}, {"help", "players", "list"}, {"players", "list", "-h"}}) {
        SCOPED_TRACE(words.back());
        const CommandResult result = Run(words);
        EXPECT_EQ(result.code, 0);
        EXPECT_NE(result.out.find("Usage: VEX"), std::string::npos) << result.out;
        EXPECT_EQ(result.err, "");
    }
    EXPECT_NE(Run({"help", "players", "list"}).out.find("--fields"), std::string::npos);
}

// A Handle of ESC [2J, BEL and NUL: shown as the CP437 glyphs the screens
// draw (NUL, drawn blank, as the symbol for it); typed text holding an ESC
// in caret form. Never as controls.
TEST_F(CommandConventions, FileBytesAndTypedTextReachTheTerminalVisibly) {
    PlayerRecord crafted = Player(std::string("\x1B[2J\a", 5) + std::string(1, '\0') + "Eve", 4);
    crafted.SetNumber(F::MarriedTo, 9);  // a spouse who is not there: check names the record
    dir.Write(Lord("PLAYER.DAT"), FileOf({Player("Bob", 1), crafted}));
    const struct {
        std::vector<std::string> words;
        std::string shown;
    } cases[] = {
        {{"check"}, "PLAYER.DAT record 2 (\u2190[2J\u2022\u2400Eve)"},
        {{"players", "list"}, "\u2190[2J\u2022\u2400Eve"},
        {{"players", "show", "1"}, "\u2190[2J\u2022\u2400Eve"},
        {{"players", "export", "--format", "csv"}, ",\u2190[2J\u2022\u2400Eve,"},
        {{"players", "show", "\x1B[2J"}, "no player named ^[[2J"},
        {{"players", "set", "0", "Level=1\x1B"}, "\"1\\u001b\" is not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const CommandResult result = Run(c.words);
        EXPECT_NE((result.out + result.err).find(c.shown), std::string::npos) << result.out << result.err;
        EXPECT_FALSE(HoldsControl(result.out)) << result.out;
        EXPECT_FALSE(HoldsControl(result.err)) << result.err;
    }
    // The CSV export, NUL symbol and all, reads back as the same records.
    WriteText("crafted.csv", Run({"players", "export", "--format", "csv"}).out);
    EXPECT_EQ(Run({"players", "import", "crafted.csv"}).out, "PLAYER.DAT: nothing to change\n");
    // The caret form counts in the table's widths: the columns still line up.
    std::istringstream table(Run({"players", "list"}).out);
    std::string header, first, second;
    std::getline(table, header);
    std::getline(table, first);
    std::getline(table, second);
    const auto column = [](const std::string& line, const std::string& text) {
        const std::string before = line.substr(0, line.find(text));
        return std::count_if(before.begin(), before.end(), [](char c) { return (c & 0xC0) != 0x80; });
    };
    EXPECT_EQ(column(second, "Some Text"), column(header, "Real Name")) << header << "\n" << second;
}

// Bytes a text field of the editor cannot be given: NUL, and the keys it
// takes as keys (Backspace 0x08, Enter 0x0D, Esc 0x1B, given by their CP437 glyphs).
TEST_F(CommandConventions, SetAndImportRefuseBytesNoTextFieldTakes) {
    const std::vector<uint8_t> before = Players();
    const struct {
        std::string value;
        std::string why;
    } cases[] = {
        {"a\u25D8b", "holds a Backspace"},
        {"a\u266Ab", "holds a carriage return"},
        {"a\u2190[2J", "holds an Esc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CommandResult result = Run({"players", "set", "Bob", "Real Name=" + c.value});
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.err.find(c.why), std::string::npos) << result.err;
    }
    WriteText("nul.json", R"([{"Handle": "Bob", "Real Name": "a\u0000b"}])");
    const CommandResult nul = Run({"players", "import", "nul.json", "--by-name"});
    EXPECT_EQ(nul.code, 1);
    EXPECT_NE(nul.err.find("holds a NUL"), std::string::npos) << nul.err;
    EXPECT_EQ(Players(), before);
    // Any other CP437 glyph is a character the editor shows and keeps.
    EXPECT_EQ(Run({"players", "set", "Bob", "Real Name=\u2665 Bob \u263A"}).code, 0);
}

// What no library call may end the program with: each is the usual refusal.
TEST_F(CommandConventions, InputTheLibrariesRefuseIsRefusedAndNothingWritten) {
    const std::vector<uint8_t> before = Players();
    const struct {
        std::string name, text, said;
    } cases[] = {
        {"huge.json", R"([{"record": 1, "Level": 1e400}])", "VEX: not JSON: "},
        {"unsigned.json", R"([{"Handle": "Bob", "Level": 18446744073709551615}])", "is out of any range"},
        {"bad.csv", "Handle,Player Dead\r\nBob,\x8B\r\n", "\"\uFFFD\" is neither yes nor no"},
        {"badname.csv", "Handle,Level\r\n\x8B,3\r\n", "no player named \\x8b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(c.name, c.text);
        const CommandResult result = Run({"players", "import", c.name, "--by-name"});
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_EQ(Players(), before);
    }
}

// What the game's user may plant in place of a file a command saves: the
// command refuses, never writes through a link nor waits on a FIFO, and the
// link's target keeps its bytes.
TEST_F(CommandConventions, NoSaveWritesThroughALinkOrWaitsOnAFifoPlantedAsItsFile) {
    const auto bytes = [](std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    WriteText("lines.txt", "Ow!\r\n");
    const struct {
        const char* file;
        std::vector<uint8_t> bytes;
        std::vector<std::string> command;
    } cases[] = {
        {"WEAPONS.DAT", FileOf(PatternShop()), {"weapons", "set", "1", "Price=5"}},
        {"TRAINERS.DAT", FileOf(PatternMasters()), {"masters", "set", "1", "Strength=5"}},
        {"NORMSAY.DAT", bytes("** c **\r\n1\r\nOuch\r\n"), {"lines", "import", "NORMSAY", "lines.txt"}},
        {"TRAINTXT.DAT",
         bytes("@#LEVEL2MALE\r\nHi\r\n"),
         {"menus", "rename", "--in", "TRAINTXT.DAT", "LEVEL2MALE", "LVL2M"}},
        {"mail0.dat", bytes("\r\nfor Bob``"), {"mail", "clear", "Bob"}},
    };
    for (const auto& c : cases) {
        for (const bool link : {true, false}) {
            SCOPED_TRACE(std::string(c.file) + (link ? " as a link" : " as a FIFO"));
            const std::filesystem::path planted = dir / Lord(c.file);
            std::filesystem::remove(planted);
            dir.Write("target", c.bytes);
            if (link)
                std::filesystem::create_symlink(dir / "target", planted);
            else
                ASSERT_EQ(mkfifo(planted.c_str(), 0666), 0);
            const CommandResult result = Run(c.command);
            EXPECT_EQ(result.code, 1) << result.out;
            EXPECT_NE(result.err.find(link ? "is a symbolic link" : "is a FIFO (named pipe)"), std::string::npos)
                << result.err;
            EXPECT_EQ(dir.Read("target"), c.bytes);
            EXPECT_EQ(std::filesystem::is_symlink(planted), link);
        }
    }
}

// New sections are headed as the drawer heads them: 1 to 8 CP437
// characters without blanks or controls, in capitals, no name taken.
TEST_F(CommandConventions, AMenuImportHeadsANewSectionByTheDrawersRules) {
    WriteText("body.txt", "New");
    const std::string before = Text(dir.Read(Lord("LORDTXT.DAT")));
    for (const std::string name : {"TOO LONG", "NINECHARS", "", "\u20AC", "A\tB"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run({"menus", "import", name, "body.txt", "--in", "LORDTXT.DAT"}).code, 1);
        EXPECT_EQ(Text(dir.Read(Lord("LORDTXT.DAT"))), before);
    }
    ASSERT_EQ(Run({"menus", "import", "new\u00e4", "body.txt", "--in", "LORDTXT.DAT"}).code, 0);
    // ä is CP437 0x84, kept as it is; the Latin letters in capitals.
    EXPECT_EQ(Text(dir.Read(Lord("LORDTXT.DAT"))).rfind(before + "@#NEW\x84\r\nNew\r\n@#\x1A", 0), 0u);
    EXPECT_NE(Run({"menus", "list", "--format", "json"}).out.find("\"Name\": \"NEW\u00e4\""), std::string::npos);
    // A name there in other letters is that section, replaced, not a second one.
    ASSERT_EQ(Run({"menus", "import", "shop", "body.txt", "--in", "LORDTXT.DAT"}).code, 0);
    EXPECT_EQ(
        Text(dir.Read(Lord("LORDTXT.DAT"))).rfind("@#MAIN\r\nHello\r\n@#SHOP\r\nNew\r\n@#NEW\x84\r\nNew\r\n@#\x1A", 0),
        0u);
}

TEST_F(CommandConventions, ShowIsOneObjectAndNdjsonIsTheExportARecordALine) {
    const Json shown = Json::parse(Run({"players", "show", "Ann", "--format", "json"}).out);
    ASSERT_TRUE(shown.is_object());
    EXPECT_EQ(shown["record"], 3);
    EXPECT_EQ(shown["position"], 1);
    const Json all = Json::parse(Run({"players", "export"}).out);
    std::istringstream lines(Run({"players", "export", "--format", "ndjson"}).out);
    std::string line;
    size_t n = 0;
    for (; std::getline(lines, line); ++n) {
        ASSERT_LT(n, all.size());
        EXPECT_EQ(Json::parse(line), all[n]);
    }
    EXPECT_EQ(n, 3u);
    // Both read back as an import: records one after another.
    const std::vector<uint8_t> before = Players();
    WriteText("all.ndjson", Run({"players", "export", "--format", "ndjson"}).out);
    WriteText("one.json", Run({"players", "show", "Ann", "--format", "json"}).out);
    for (const std::string file : {"all.ndjson", "one.json"}) {
        const CommandResult back = Run({"players", "import", file});
        EXPECT_EQ(back.out, "PLAYER.DAT: nothing to change\n") << back.err;
    }
    EXPECT_EQ(Players(), before);
    std::istringstream listed(Run({"monsters", "list", "--format", "ndjson"}).out);
    std::getline(listed, line);
    EXPECT_EQ(Json::parse(line)["Name"], "Monster 1");
}

TEST_F(CommandConventions, FieldsPicksColumnsInTheOrderGiven) {
    EXPECT_EQ(Run({"players", "export", "--format", "csv", "--fields", "handle,LEVEL,record"}).out,
              "Handle,Level,record\r\nBob,5,1\r\nX,5,2\r\nAnn,5,3\r\n");
    EXPECT_EQ(Run({"players", "show", "Ann", "--format", "json", "--fields", "Handle,position"}).out,
              "{\n  \"Handle\": \"Ann\",\n  \"position\": 1\n}\n");
    // A list picks from the export's fields as well as its own columns.
    EXPECT_EQ(Run({"players", "list", "--format", "csv", "--fields", "Position,Charm"}).out.substr(0, 16),
              "Position,Charm\r\n");
    const CommandResult unknown = Run({"players", "list", "--fields", "Handle,Nonsense"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_NE(unknown.err.find("no field \"Nonsense\""), std::string::npos) << unknown.err;
}

// Level is 0 to 12 in the editor.
TEST_F(CommandConventions, StrictRefusesWhatTheFieldWouldClamp) {
    const std::vector<uint8_t> before = Players();
    const CommandResult strict = Run({"players", "set", "Bob", "Level=13", "--strict"});
    EXPECT_EQ(strict.code, 1);
    EXPECT_NE(strict.err.find("Level: 13 is outside 0..12 (--strict: nothing stored)"), std::string::npos)
        << strict.err;
    WriteText("long.json", R"([{"Handle": "Bob", "Real Name": ")" + std::string(51, 'a') + R"("}])");
    EXPECT_EQ(Run({"players", "import", "long.json", "--by-name", "--strict"}).code, 1);
    EXPECT_EQ(Players(), before);
    const CommandResult clamped = Run({"players", "set", "Bob", "Level=13"});
    EXPECT_EQ(clamped.code, 0);
    EXPECT_NE(clamped.err.find("Level: 13 is outside 0..12; 12 stored"), std::string::npos) << clamped.err;
}

TEST_F(CommandConventions, AnEmptyMessageToEveryoneNeedsAllowEmpty) {
    dir.Write(Lord("mail0.dat"), {});
    WriteText("empty.txt", "\r\n\r\n");
    const CommandResult refused = Run({"mail", "send", "--all", "empty.txt"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("--allow-empty"), std::string::npos) << refused.err;
    EXPECT_TRUE(dir.Read(Lord("mail0.dat")).empty());
    EXPECT_EQ(Run({"mail", "send", "--all", "empty.txt", "--allow-empty"}).code, 0);
    EXPECT_FALSE(dir.Read(Lord("mail0.dat")).empty());
}

TEST_F(CommandConventions, VersionsAreTimedToTheMicrosecondAndOnlyOfKeptFiles) {
    setenv("VEX_KEEP_VERSIONS", "10", 1);
    ASSERT_EQ(Run({"players", "set", "Bob", "Level=3"}).code, 0);
    unsetenv("VEX_KEEP_VERSIONS");
    const CommandResult listed = Run({"versions", "PLAYER.DAT", "--format", "csv"});
    EXPECT_TRUE(std::regex_search(listed.out,
                                  std::regex(",PLAYER.DAT,\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{6} UTC,")))
        << listed.out;
    const CommandResult unknown = Run({"versions", "SCORES.DAT"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_NE(unknown.err.find("VEX keeps no versions of SCORES.DAT"), std::string::npos) << unknown.err;
}

}  // namespace
