// The line list on the headless host: scripted keys, a temporary LORD
// directory, and the file and cells checked afterwards.
#include "lines/LineListScreen.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "lines/LineListSave.h"
#include "saving/KeptVersions.h"
#include "saving/UnsavedEdits.h"
#include "tests/support/ToolScreenTest.h"

namespace {

// A comment, a count, and three lines: colour codes, both names and a break.
const std::string kSay =
    "** Said in the forest **\r\n"
    "3\r\n"
    "\"Ow, `e!,\" `g cries.\r\n"
    "`%Not`2 again,`n  `e.\r\n"
    "Plain words.\r\n";

// Only the first match is replaced, so "3\r\n" in kSay means the count line. If the wanted text is
// missing, find gives npos and replace throws, so a mistyped case fails instead of passing
// unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// A test calls Start, writes the file, scripts the keys and then runs the tool. Start may be
// called again within a test: it gives a new console, but the file in the folder stays as the last
// run left it.
class LineListScreenTest : public ToolScreenTest {
protected:
    void Start(int rows = 25) {
        StartConsole(rows);
        Screen::SetBrightBackgrounds(true);
    }
    void WriteSay(const std::string& text) const { dir_.Write("NORMSAY.DAT", {text.begin(), text.end()}); }
    std::string Say() const {
        const std::vector<uint8_t> bytes = dir_.Read("NORMSAY.DAT");
        return {bytes.begin(), bytes.end()};
    }
    void Run() const { RunTool<LineListScreen>(*LineFileTypeNamed("NORMSAY")); }
    // For scripts that stop while the tool is still open: the screen and the unsaved edits can
    // then be checked without the save that Esc would make.
    void RunUntilScriptEnds() const { RunToolUntilScriptEnds<LineListScreen>(*LineFileTypeNamed("NORMSAY")); }
    void Keys(std::initializer_list<uint8_t> scans) const {
        for (const uint8_t scan : scans) host_->AddExtended(scan);
    }
};

TEST_F(LineListScreenTest, ShowsTheLinesAsTheGameShowsThemAt25And50Rows) {
    for (const int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        Start(rows);
        WriteSay(kSay);
        Keys({kScanDown});
        RunUntilScriptEnds();
        EXPECT_EQ(Text(1, 1, 16), "\xDA\xB4 NORMSAY.DAT: ");
        EXPECT_EQ(Text(2, 2, 36), "   1 \"Ow, Mirabel!,\" Grimwald cries.");
        // Colour codes take no cells, `e and `g show as names, and the break `n shows as one mark.
        // The text begins in column 7, so the mark after "Not again," is in column 17, which the
        // attribute checks below rely on.
        EXPECT_EQ(Text(2, 3, 26), "\x10  2 Not again,\x14  Mirabel.");
        EXPECT_EQ(host_->AttrAt(7, 3), 0x0F) << "`% is white on black";
        EXPECT_EQ(host_->AttrAt(10, 3), 0x02) << "`2 green";
        EXPECT_EQ(host_->AttrAt(17, 3), 0x08) << "the break mark in dark grey";
        EXPECT_EQ(host_->AttrAt(18, 3), 0x02) << "the colour at the break goes on after it";
        EXPECT_EQ(Text(2, 4, 17), "   3 Plain words.");
        // The selected line below the list, broken where the game breaks it.
        EXPECT_EQ(Text(3, rows - 5, 10), " Line 2 of");
        // These rows are counted from the bottom, so the preview moves with the screen height:
        // this one is row 21 of 25 and row 46 of 50.
        EXPECT_EQ(Text(3, rows - 4, 11), "Not again, ");
        EXPECT_EQ(Text(3, rows - 3, 10), "  Mirabel.");
        EXPECT_EQ(Text(3, rows - 1, 76),
                  "Enter: Edit  Ins: Add  Del: Delete  ^\x18\x19: Move  F3: Find  F1: Keys  Esc: Save");
        EXPECT_EQ(Text(80, rows, 1), "\xD9");
    }
}

TEST_F(LineListScreenTest, OnlyTheEditedBytesChangeAndTheCountFollowsTheLines) {
    const struct {
        const char* name;
        std::vector<PcKey> keys;
        // The whole file is compared, so a changed comment, line end or colour code in an
        // untouched line fails the case too.
        std::string saved;
    } cases[] = {
        {"browsing and F1", {{kScanDown, true}, {kScanEnd, true}, {kScanF1, true}, {'x', false}}, kSay},
        {"a line edited",
         {{kScanDown, true}, {kKeyEnter, false}, {'N', false}, {'o', false}, {'!', false}, {kKeyEnter, false}},
         Replaced(kSay, "`%Not`2 again,`n  `e.", "No!")},
        {"a line inserted below the selected",
         {{kScanIns, true}, {'`', false}, {'@', false}, {'N', false}, {kKeyEnter, false}},
         Replaced(Replaced(kSay, "3\r\n", "4\r\n"), "cries.\r\n", "cries.\r\n`@N\r\n")},
        {"an insert left empty", {{kScanIns, true}, {kKeyEsc, false}}, kSay},
        {"a line deleted",
         {{kScanDel, true}, {'y', false}},
         Replaced(Replaced(kSay, "3\r\n", "2\r\n"), "\"Ow, `e!,\" `g cries.\r\n", "")},
        {"a delete not confirmed", {{kScanDel, true}, {'n', false}}, kSay},
        {"a line moved down",
         {{kScanCtrlDown, true}},
         "** Said in the forest **\r\n3\r\n`%Not`2 again,`n  `e.\r\n\"Ow, `e!,\" `g cries.\r\nPlain words.\r\n"},
        {"moved down and back up", {{kScanF5 + 1, true}, {kScanF5, true}}, kSay},
        {"found and deleted",
         {{kScanF3, true},
          {'p', false},
          {'l', false},
          {'a', false},
          {kKeyEnter, false},
          {kScanDel, true},
          {'y', false}},
         Replaced(Replaced(kSay, "3\r\n", "2\r\n"), "Plain words.\r\n", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WriteSay(kSay);
        for (const PcKey& key : c.keys) {
            if (key.extended)
                host_->AddExtended(key.code);
            else
                host_->AddKey(key.code);
        }
        host_->AddKeys("\x1b");
        // The script ends with Esc, and a tool that still wants a key then throws ScriptExhausted.
        // A question the case does not expect is therefore caught here.
        EXPECT_NO_THROW(Run());
        EXPECT_EQ(Say(), c.saved);
    }
}

// Three versions meet at the save: the file as first read, the edited lines, and what the game
// wrote since. Edits to different lines are joined without asking; for the same line w writes ours
// and k keeps the game's.
TEST_F(LineListScreenTest, AFileChangedMeanwhileIsMergedLineByLineOrAskedAbout) {
    const std::string mine = Replaced(kSay, "Plain words.", "Mine");
    const std::string other = Replaced(kSay, "cries.", "howls.");
    const std::string clash = Replaced(kSay, "Plain words.", "Theirs");
    const struct {
        const char* name;
        std::string game;
        const char* answers;
        std::string saved;
    } cases[] = {
        {"another line: both kept", other, "", Replaced(other, "Plain words.", "Mine")},
        {"the same line: mine", clash, "w", mine},
        {"the same line: theirs", clash, "k", clash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WriteSay(kSay);
        Keys({kScanEnd});
        host_->AddKeys("\rMine\r");
        // The action has its place in the script: after the edit is entered and before Esc saves,
        // so the tool has already read the old file. It refers to c, which lives until Run returns
        // in the same pass.
        host_->AddAction([&] { WriteSay(c.game); });
        host_->AddKeys("\x1b");
        // The answers follow Esc because the question comes during the save. The first case has
        // none, so asking there would run the script dry.
        host_->AddKeys(c.answers);
        EXPECT_NO_THROW(Run());
        EXPECT_EQ(Say(), c.saved);
    }
}

TEST_F(LineListScreenTest, ASaveKeepsTheVersionBeforeIt) {
    // The variable belongs to the whole test process. It is set to 0 right after the run, ahead of
    // the assertions, since a failed ASSERT leaves the test at once and would skip it.
    unsetenv("VEX_KEEP_VERSIONS");
    Start();
    WriteSay(kSay);
    host_->AddKeys("\rNew\r\x1b");
    EXPECT_NO_THROW(Run());
    setenv("VEX_KEEP_VERSIONS", "0", 1);
    const VersionList versions = ListVersions(State(), "NORMSAY.DAT");
    ASSERT_EQ(versions.kept.size(), 1u);
    EXPECT_TRUE(versions.refused.empty());
    const std::vector<uint8_t> kept = VersionBytes(State(), versions.kept[0]);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), kSay);
}

TEST_F(LineListScreenTest, EditsAreKeptForAHangUpAndAppliedMergedAtTheNextStart) {
    Start();
    WriteSay(kSay);
    host_->AddKeys("\rFirst\r");
    // The script stops after the edit is entered and before Esc, so the change exists only as a
    // pending edit, as when the caller hangs up.
    RunUntilScriptEnds();
    PendingEdits::WriteOut();
    const std::optional<UnsavedEdits> kept = FindRecovery(State(), "NORMSAY.DAT");
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->read.begin(), kept->read.end()), kSay);
    const std::string mine = Replaced(kSay, "\"Ow, `e!,\" `g cries.", "First");
    EXPECT_EQ(std::string(kept->mine.begin(), kept->mine.end()), mine);
    EXPECT_TRUE(dir_.Names() == std::vector<std::string>{"NORMSAY.DAT"}) << "nothing in LORD's folder";

    // The file changed on another line meanwhile: both stand.
    const std::string other = Replaced(kSay, "Plain words.", "Changed");
    WriteSay(other);
    EXPECT_TRUE(ApplyKeptLineEdits(State(), *kept));
    EXPECT_EQ(Say(), Replaced(other, "\"Ow, `e!,\" `g cries.", "First"));

    // Browsing only keeps nothing.
    Start();
    Keys({kScanDown, kScanUp});
    RunUntilScriptEnds();
    EXPECT_FALSE(PendingEdits::Any());
}

TEST_F(LineListScreenTest, AFileThatCannotBeEditedIsNotOpenedAndNotWritten) {
    const struct {
        const char* name;
        std::optional<std::string> file;  // none: missing
        const char* says;
    } cases[] = {
        {"missing", std::nullopt, "NORMSAY.DAT is not in"},
        {"no count line", "** c **\r\n", "NORMSAY.DAT has no co"},
        {"a count that is no number", "** c **\r\nthree\r\nx\r\n", "NORMSAY.DAT: its seco"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // The missing case has to stay first: the folder is shared by the whole loop, and each
        // later case leaves a file in it.
        if (c.file) WriteSay(*c.file);
        LineListScreen tool(State(), *LineFileTypeNamed("NORMSAY"));
        // The script is empty, so the message box finds no key and throws out of Init with the box
        // still on the screen for the search below.
        EXPECT_THROW(tool.Init(), ScriptExhausted) << "the box waits for a key";
        bool shown = false;
        for (int row = 1; row <= 25; ++row) shown = shown || host_->RowText(row).find(c.says) != std::string::npos;
        EXPECT_TRUE(shown);
        if (c.file) {
            EXPECT_EQ(Say(), *c.file);
        }
    }
    // A count that says another number is told, and written anew only with an edit.
    Start();
    // The count says 30 where three lines follow. The space answers the message and Esc leaves,
    // and the wrong count must survive that.
    const std::string wrong = Replaced(kSay, "3\r\n", "30\r\n");
    WriteSay(wrong);
    host_->AddKeys(" \x1b");
    EXPECT_NO_THROW(Run());
    EXPECT_EQ(Say(), wrong);
    Start();
    // The same file again, not rewritten in between. This time a line is edited, so the save also
    // puts the count right, from 30 to 3.
    host_->AddKeys(" \rNew\r\x1b");
    EXPECT_NO_THROW(Run());
    EXPECT_EQ(Say(), Replaced(kSay, "\"Ow, `e!,\" `g cries.", "New"));
}

TEST_F(LineListScreenTest, AFileWithNoLinesTakesItsFirst) {
    Start();
    WriteSay("** none yet **\n0");
    // Delete, move and Enter have no line to work on here and must do nothing; only Ins may open
    // an edit, which takes "First".
    host_->AddExtended(kScanDel);
    host_->AddExtended(kScanCtrlUp);
    host_->AddKeys("\r");
    host_->AddExtended(kScanIns);
    host_->AddKeys("First\r\x1b");
    EXPECT_NO_THROW(Run());
    EXPECT_EQ(Say(), "** none yet **\n1\nFirst\n") << "the count line takes the file's end";
}

TEST_F(LineListScreenTest, AReadOnlyFileIsNotOpenedForEdits) {
    Start();
    WriteSay(kSay);
    chmod((dir_ / "NORMSAY.DAT").c_str(), 0444);
    // One key answers the message and there is no Esc: the tool has to end by itself, or the
    // script would run out and Run would throw.
    host_->AddKeys(" ");
    EXPECT_NO_THROW(Run());
    EXPECT_EQ(Say(), kSay);
}

}  // namespace
