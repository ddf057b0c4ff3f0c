// The game keeps running while the sysop edits: VEX in a pseudo-terminal
// with PLAYER.DAT and LENEMY.DAT changed behind its back, a dropped
// connection in the middle of an edit, and the version each save keeps.
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "formats/enemies/EnemyFile.h"
#include "formats/players/PlayerFile.h"
#include "saving/VersionCompression.h"
#include "tests/e2e/VexSession.h"

namespace {

namespace fs = std::filesystem;

// Building from the iterator range keeps zero bytes and line ends as they are, so binary files can
// be searched and compared as strings.
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// An edit in each tool that keeps a recovery file, and what the next start makes of it.
struct KeptEditCase {
    const char* tool;
    int menuLine;          // the main menu's line that opens it
    const char* openedBy;  // on screen once the tool is open
    // Each string goes out in one Press, with a pause after it. "\x1bl" therefore arrives whole as
    // Alt-L, where a split one would be read as a lone Esc.
    std::vector<std::string> keys;
    const char* recovery;              // beside VEX.CFG
    const char* offer;                 // what the offer at start says
    std::vector<std::string> answers;  // after A, the questions the tool's save asks
    // Reads the LORD file when called, so it must run only after the second start has saved and
    // ended.
    std::function<void()> check;
};

// The test itself plays the game: it writes the LORD files directly between two key presses, while
// VEX holds what it loaded earlier. Each test gets its own demo directory from SetUp, so no change
// carries over to another test.
class LiveGame : public VexSession {
protected:
    // The checks capture the fixture, so the cases must not outlive the test. The expected bytes
    // show each format: a master's name is a length byte and its text ("\x04Kept"), and the
    // drawer's four typed cells get their own colour code, leaving "lcome" of the old word in `2.
    std::vector<KeptEditCase> KeptEdits() {
        return {
            {"player editor",
             1,
             "Player Editor",
             {"\r", "\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7fKept\r"},
             "PLAYER.DAT.recovery",
             "Edits of PLAYER.DAT that were not saved",
             {},
             [&] { EXPECT_EQ(Players()[0].Text(PlayerFields::Handle), "Kept"); }},
            {"drawer",
             3,
             "Colour",
             {"\x1bl", "\r", "Kept"},
             "LORDTXT.DAT.recovery",
             "Edits of WELCOME in LORDTXT.DAT that were not saved",
             {"l", "\r"},
             [&] {
                 const std::string menus = Text(Read(Lord("LORDTXT.DAT")));
                 EXPECT_NE(menus.find("@#WELCOME\r\n`2`c`.`7Kept`2lcome"), std::string::npos) << menus;
             }},
            {"masters editor",
             5,
             "Weapons (WEAPONS.DAT)",
             {std::string(kDownKey), std::string(kDownKey), "\r", "\r", "Kept\r"},
             "TRAINERS.DAT.recovery",
             "Edits of TRAINERS.DAT that were not saved",
             {},
             [&] { EXPECT_EQ(Text(Read(Lord("TRAINERS.DAT"))).substr(0, 5), "\x04Kept"); }},
            {"mailer",
             4,
             "Choose Player",
             {"\r", "\r", "Kept mail\r"},
             "MESSAGE.recovery",
             "A message to Grimtooth that was not sent",
             {},
             [&] { EXPECT_TRUE(Text(Read(Lord("mail0.dat"))).ends_with("`.`2Kept mail\r\n``")); }},
        };
    }
    void OpenTool(PtyRunner& run, const KeptEditCase& c) {
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        for (int i = 1; i < c.menuLine; ++i) Press(run, kDownKey);
        Press(run, "\r");
        ASSERT_TRUE(run.WaitForText(c.openedBy)) << run.Screen().Text();
        // Stops in the middle of the work: nothing here saves or leaves the tool, so the caller
        // can interrupt an edit that exists only in memory.
        for (const std::string& keys : c.keys) Press(run, keys);
    }
    // Only the version test starts VEX with this; the other tests use plain Options().
    PtyOptions WithVersions() const {
        PtyOptions options = Options();
        options.environment = {"VEX_KEEP_VERSIONS=10"};
        return options;
    }
    void OpenPlayers(PtyRunner& run) {
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        Press(run, "\r");
        ASSERT_TRUE(run.WaitForText("Player Editor")) << run.Screen().Text();
    }
    void OpenMonsters(PtyRunner& run) {
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        Press(run, kDownKey);
        Press(run, "\r");
        ASSERT_TRUE(run.WaitForText("(1/131)")) << run.Screen().Text();
    }
    // From the main menu line the cursor is on, `ups` lines below Quit.
    static void Quit(PtyRunner& run, int ups) {
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        for (int i = 0; i < ups; ++i) Press(run, kUpKey);
        Press(run, "\r");
    }
    // Reads the disk again at each call, so it shows what was really saved and not what the screen
    // holds.
    std::vector<PlayerRecord> Players() const { return LivePlayers(Read(Lord("PLAYER.DAT"))); }
    // The game gives the first player gold, in place in the file.
    void GameGivesGold(int32_t gold) const {
        auto bytes = Read(Lord("PLAYER.DAT"));
        // The low byte comes first: 55555 is 0x0000D903, so bytes 109 to 112 become 03 D9 00 00.
        // The cast to unsigned comes before the shift so that a negative amount gives its two's
        // complement bytes.
        for (int i = 0; i < 4; ++i) bytes[109 + i] = static_cast<uint8_t>(static_cast<uint32_t>(gold) >> (8 * i));
        Write(Lord("PLAYER.DAT"), bytes);
    }
};

TEST_F(LiveGame, ABrowseWhileTheGameChangesAPlayerLeavesTheGamesChange) {
    PtyRunner run("VEX", Options());
    OpenPlayers(run);
    Press(run, "+");
    // VEX has loaded the old gold by now. If it wrote its own copy on leaving, this change would
    // be lost.
    GameGivesGold(55555);
    // Taken after the game's write, so the comparison at the end fails if leaving the editor
    // writes anything different.
    const auto written = Read(Lord("PLAYER.DAT"));
    Press(run, PtyRunner::kEsc);
    Quit(run, 1);
    ExpectCleanEnd(run);
    EXPECT_EQ(Read(Lord("PLAYER.DAT")), written);
}

TEST_F(LiveGame, AMonsterEditedWhileTheGameChangesAnotherKeepsBoth) {
    PtyRunner run("VEX", Options());
    OpenMonsters(run);
    Press(run, kDownKey);
    Press(run, "\r");
    Press(run, "4242\r");
    // Read from disk while 4242 is still only in the editor, so the game's table holds the old
    // strength. The save must join the two, record 0 from the editor and record 5 from the game.
    EnemyTable game = EnemiesFromBytes(Read(Lord("LENEMY.DAT")));
    game.records[5].SetText(EnemyFields::Name, "Changed By The Game");
    Write(Lord("LENEMY.DAT"), EnemyFileBytes(game));
    // Esc leaves the editor and saves. No question is expected, as the two sides changed different
    // records.
    Press(run, PtyRunner::kEsc);
    Quit(run, 2);
    ExpectCleanEnd(run);
    const EnemyTable saved = EnemiesFromBytes(Read(Lord("LENEMY.DAT")));
    EXPECT_EQ(saved.records[5].Text(EnemyFields::Name), "Changed By The Game");
    EXPECT_EQ(saved.records[0].Number(EnemyFields::Strength), 4242);
}

TEST_F(LiveGame, BothChangingAPlayerAskNamingIt) {
    PtyRunner run("VEX", Options());
    OpenPlayers(run);
    for (int i = 0; i < 6; ++i) Press(run, kDownKey);
    Press(run, "\r");  // a yes/no flipped
    // The same record as the flipped field, though another field of it: the conflict is judged by
    // record, so VEX has to ask.
    GameGivesGold(55555);
    Press(run, PtyRunner::kEsc);
    ASSERT_TRUE(run.WaitForText("both of you changed this record")) << run.Screen().Text();
    // The handle is stored as "`%Grim`7tooth"; a name shown with its codes would not contain this
    // text.
    EXPECT_TRUE(run.Screen().Contains("Grimtooth")) << "named without its colour codes";
    // After this answer the game's gold must still be in the file.
    Press(run, "k");
    Quit(run, 1);
    ExpectCleanEnd(run);
    EXPECT_EQ(Players()[0].Number(PlayerFields::PocketGold), 55555);
}

TEST_F(LiveGame, AHangUpKeepsTheEditsAndTheNextStartAppliesThem) {
    const auto cases = KeptEdits();
    const auto players = Read(Lord("PLAYER.DAT"));
    const auto menus = Read(Lord("LORDTXT.DAT"));
    const auto mail = Read(Lord("mail0.dat"));
    const auto masters = Read(Lord("TRAINERS.DAT"));
    for (const auto& c : cases) {
        for (int sig : {SIGHUP, SIGTERM}) {
            SCOPED_TRACE(std::string(c.tool) + (sig == SIGHUP ? ", SIGHUP" : ", SIGTERM"));
            // The round before applied its edit to one of these files, so all four are put back
            // before each start.
            Write(Lord("PLAYER.DAT"), players);
            Write(Lord("LORDTXT.DAT"), menus);
            Write(Lord("mail0.dat"), mail);
            Write(Lord("TRAINERS.DAT"), masters);
            {
                PtyRunner run("VEX", Options());
                OpenTool(run, c);
                run.Signal(sig);
                ASSERT_TRUE(run.WaitForExit()) << run.Screen().Text();
                // The program must end by the signal itself, not by an exit code, even though it
                // writes the recovery file first.
                EXPECT_EQ(run.TermSignal(), sig);
            }
            EXPECT_EQ(Read(Lord("PLAYER.DAT")), players) << "never over the LORD files";
            EXPECT_EQ(Read(Lord("LORDTXT.DAT")), menus);
            EXPECT_EQ(Read(Lord("mail0.dat")), mail);
            EXPECT_EQ(Read(Lord("TRAINERS.DAT")), masters);
            // At this point the edit exists only in the state folder; the LORD files above are
            // still the old ones.
            EXPECT_TRUE(fs::exists(State(c.recovery)));
            EXPECT_FALSE(fs::exists(Lord(c.recovery)));
            EXPECT_FALSE(fs::exists(dir_ / c.recovery)) << "never in the editor's folder";

            PtyRunner again("VEX", Options());
            ASSERT_TRUE(again.WaitForText(c.offer)) << again.Screen().Text();
            Press(again, "a");
            // Only the drawer has answers here: "l" for colour codes, then Enter for the last line
            // to save.
            for (const std::string& keys : c.answers) Press(again, keys);
            Quit(again, 1);
            ExpectCleanEnd(again);
            c.check();
            // Once applied, the recovery file must go, or the next start would offer the same
            // edits again.
            EXPECT_FALSE(fs::exists(State(c.recovery)));
        }
    }
}

TEST_F(LiveGame, KeptEditsBackedOutOfAtTheNextStartStayForTheOneAfter) {
    {
        PtyRunner run("VEX", Options());
        OpenTool(run, KeptEdits()[0]);
        run.Signal(SIGHUP);
        ASSERT_TRUE(run.WaitForExit()) << run.Screen().Text();
    }
    // The game cut the file to a shape no merge can take: the File Changed box.
    auto players = Read(Lord("PLAYER.DAT"));
    // The demo file is 11 records of 236 bytes, 2596 in all. Cut to 2496, it holds ten whole
    // records and 136 bytes of the last.
    players.resize(players.size() - 100);
    Write(Lord("PLAYER.DAT"), players);
    // Both ways of backing out run on the same recovery file, so the second round also proves that
    // the first one left it there.
    for (const char* answer : {"b", "\x1b"}) {
        SCOPED_TRACE(answer);
        PtyRunner again("VEX", Options());
        ASSERT_TRUE(again.WaitForText("Edits of PLAYER.DAT that were not saved")) << again.Screen().Text();
        Press(again, "a");
        ASSERT_TRUE(again.WaitForText("File Changed")) << again.Screen().Text();
        Press(again, answer);
        Quit(again, 1);
        ExpectCleanEnd(again);
        EXPECT_EQ(Read(Lord("PLAYER.DAT")), players);
        // Choosing to apply is not enough to drop the recovery file; it must stay until the edits
        // are really saved.
        EXPECT_TRUE(fs::exists(State("PLAYER.DAT.recovery")));
    }
}

TEST_F(LiveGame, CtrlCEndsAtOnceAndKeepsNothing) {
    const auto before = Read(Lord("PLAYER.DAT"));
    PtyRunner run("VEX", Options());
    OpenPlayers(run);
    Press(run, "*");
    // Sent as a key through the terminal, unlike the signals above. The program ends with exit
    // code 255 and leaves no recovery file.
    Press(run, "\x03");
    ASSERT_TRUE(run.WaitForExit()) << run.Screen().Text();
    EXPECT_EQ(run.ExitCode(), 255);
    EXPECT_EQ(Read(Lord("PLAYER.DAT")), before);
    EXPECT_FALSE(fs::exists(State("PLAYER.DAT.recovery")));

    // Mid-edit in every tool that keeps its edits for a hang-up.
    const std::vector<fs::path> lord = {Lord("PLAYER.DAT"), Lord("LORDTXT.DAT"), Lord("mail0.dat")};
    std::vector<std::vector<uint8_t>> files;
    files.reserve(lord.size());
    for (const fs::path& file : lord) files.push_back(Read(file));
    for (const KeptEditCase& c : KeptEdits()) {
        SCOPED_TRACE(c.tool);
        PtyRunner mid("VEX", Options());
        OpenTool(mid, c);
        Press(mid, "\x03");
        ASSERT_TRUE(mid.WaitForExit()) << mid.Screen().Text();
        EXPECT_EQ(mid.ExitCode(), 255);
        EXPECT_TRUE(mid.TermiosRestored());
        EXPECT_FALSE(fs::exists(State(c.recovery)));
        // Compared after each tool, so every round also starts from unchanged files and nothing
        // has to be put back.
        for (size_t i = 0; i < lord.size(); ++i) EXPECT_EQ(Read(lord[i]), files[i]) << lord[i];
    }
}

TEST_F(LiveGame, EverySaveKeepsTheVersionBeforeIt) {
    // The bytes before the save, which the kept version must give back.
    const auto before = Read(Lord("LENEMY.DAT"));
    PtyRunner run("VEX", WithVersions());
    OpenMonsters(run);
    Press(run, kDownKey);
    Press(run, "\r");
    Press(run, "1\r");
    Press(run, PtyRunner::kEsc);
    Quit(run, 2);
    ExpectCleanEnd(run);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(State("versions"))) kept.push_back(entry.path());
    // One save must keep exactly one version, so the start and the quit may not add any.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].filename().string().starts_with("LENEMY.DAT.")) << kept[0];
    // The stored file is compressed, so it is unpacked before it is compared with the old bytes.
    EXPECT_EQ(ContentOfVersion(Read(kept[0]), before.size()).bytes, before);
    EXPECT_LT(fs::file_size(kept[0]), before.size()) << "stored compressed";
    EXPECT_FALSE(fs::exists(Lord("versions"))) << "never in LORD's folder";
    EXPECT_FALSE(fs::exists(dir_ / "versions")) << "nor in the editor's";
}

}  // namespace
