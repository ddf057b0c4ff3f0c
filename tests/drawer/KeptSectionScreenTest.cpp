// The drawer's unsaved canvas kept for a hang-up or a closed window, and
// saved back at the next start through the drawer's own save.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "console/core/Console.h"
#include "console/core/KeyEvent.h"
#include "console/core/ProgramEnd.h"
#include "drawer/KeptSection.h"
#include "saving/UnsavedEdits.h"
#include "tests/drawer/DrawerScreenTest.h"
#include "widgets/RecoveryBox.h"

namespace {

// Two sections are named MAIN, so a search by name alone and one by name and place give different
// results. The bare "@#" closes the file; a save puts kTrailer there instead, unless another
// section follows it.
const std::string kTxtFile =
    "@#MAIN\r\n`4Hello\r\n"
    "@#MAIN\r\n`2Second\r\n"
    "@#LONGINTRO\r\n`%Welcome, stranger\r\n"
    "@#\r\n";
// The first MAIN as the drawer saves it in colour codes with its first cell
// made a grey 'J': cleared screen first, blanks to the end of the line, and
// the blank line after it.
const std::string kSavedMain = "@#MAIN\r\n`2`c`.`7J`4ello`7" + std::string(74, ' ') + "\r\n\r\n";
// What stands after the first MAIN in kTxtFile, without the closing "@#" that a save replaces.
const std::string kLaterSections = "@#MAIN\r\n`2Second\r\n@#LONGINTRO\r\n`%Welcome, stranger\r\n";
// Split in two because a hex escape takes in all the hex digits after it: "\x1A" straight before
// "Ed" would be read as one far larger number.
const std::string kTrailer = std::string("@#\x1A") + "Edited Using Vexillum 1.6\r\n";

class KeptSection : public DrawerScreenTest {
protected:
    // What a hang-up keeps after the chosen section is loaded and the keys typed.
    std::optional<UnsavedEdits> KeptAfter(std::initializer_list<PcKey> keys, int chooserRights = 0) {
        Start();
        WriteTxt(kTxtFile);
        // Alt-L opens the chooser on the first MAIN, one Right goes on to the second, and Enter
        // loads the section chosen.
        Keys({Ext(kScanAltL)});
        for (int i = 0; i < chooserRights; ++i) Keys({Ext(kScanRight)});
        Keys({Ch(13)});
        Keys(keys);
        // The end of the script throws out through RunDrawer, so its MenuDrawer is already gone
        // when WriteOut runs: the edits have to outlive the drawer that made them.
        RunUntilScriptEnds();
        PendingEdits::WriteOut();
        return FindRecovery(State(), "LORDTXT.DAT");
    }
};

TEST_F(KeptSection, KeepsTheSectionAsLoadedAndTheCanvasBesideTheEditorNotInLord) {
    const std::optional<UnsavedEdits> kept = KeptAfter({Ch('J')}, 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->file, "LORDTXT.DAT");
    EXPECT_EQ(kept->part, "MAIN");
    EXPECT_EQ(kept->place, 1) << "the second section of that name";
    // The section's own bytes, heading and colour codes included, and not its canvas: a later
    // start needs them to tell whether the section in the file has changed.
    EXPECT_EQ(kept->read, Bytes("@#MAIN\r\n`2Second\r\n"));
    ASSERT_EQ(kept->mine.size(), 16000u);
    EXPECT_EQ(kept->mine[0], 'J');
    EXPECT_EQ(kept->mine[1], 7);
    EXPECT_EQ(kept->mine[2], 'e') << "the rest of the line as loaded";
    EXPECT_EQ(editor_.Names(), std::vector<std::string>{"LORDTXT.DAT.recovery"});
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"LORDTXT.DAT"});
}

TEST_F(KeptSection, NothingIsKeptWhileTheCanvasIsAsLoadedOrSaved) {
    const struct {
        const char* name;
        std::vector<PcKey> keys;
    } cases[] = {
        {"only moved", {Ext(kScanDown), Ext(kScanRight)}},
        {"edited and undone", {Ch('J'), Ch(kKeyCtrlZ)}},
        {"edited and saved", {Ch('J'), Ext(kScanAltS), Ch('l'), Ch(13)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WriteTxt(kTxtFile);
        Keys({Ext(kScanAltL), Ch(13)});
        // Keys takes an initializer list, which a vector does not turn into, so the keys go in one
        // at a time.
        for (const PcKey& key : c.keys) Keys({key});
        RunUntilScriptEnds();
        EXPECT_FALSE(PendingEdits::Any());
    }
    // A drawing left unsaved on purpose is not kept either.
    Start();
    WriteTxt(kTxtFile);
    // After N the drawer returns by itself, hence RunDrawer below: a script that ran out here
    // would fail the test.
    Keys({Ext(kScanAltL), Ch(13), Ch('J'), Ext(kScanAltX), Ch('n')});
    RunDrawer();
    EXPECT_FALSE(PendingEdits::Any());
}

TEST_F(KeptSection, AppliedAtOnceWhileTheSectionIsAsLoadedAndAskedAboutWhenItChanged) {
    const std::optional<UnsavedEdits> kept = KeptAfter({Ch('J')});
    ASSERT_TRUE(kept);
    std::string changed = kTxtFile;
    changed.replace(changed.find("`4Hello"), 7, "`4Howdy");
    // Both MAINs are cut off; with the second one left, it would stand in the first one's place,
    // which is the shifted case.
    const std::string gone = kTxtFile.substr(kTxtFile.find("@#LONGINTRO"));
    // The first MAIN deleted: the second now stands where it stood.
    const std::string shifted = kTxtFile.substr(kTxtFile.find("@#MAIN", 2));
    const std::string other = kTxtFile + "@#NEWS\r\nwritten meanwhile\r\n";
    const struct {
        const char* name;
        std::optional<std::string> onDisk;  // nothing: the file deleted
        std::vector<PcKey> answers;         // the save's two questions first
        bool applied;                       // the recovery file can go
        std::string after;
    } cases[] = {
        {"another section changed",
         other,
         {Ch('l'), Ch(13)},
         true,
         kSavedMain + kLaterSections + "@#\r\n@#NEWS\r\nwritten meanwhile\r\n" + kTrailer},
        {"the file deleted", std::nullopt, {Ch('l'), Ch(13)}, true, kSavedMain + kTrailer},
        {"MAIN changed, W", changed, {Ch('l'), Ch(13), Ch('w')}, true, kSavedMain + kLaterSections + kTrailer},
        {"MAIN changed, K", changed, {Ch('l'), Ch(13), Ch('k')}, true, changed},
        {"MAIN changed, B", changed, {Ch('l'), Ch(13), Ch('b')}, false, changed},
        {"MAIN gone, W adds it",
         gone,
         {Ch('l'), Ch(13), Ch('w')},
         true,
         "@#LONGINTRO\r\n`%Welcome, stranger\r\n" + kSavedMain + kTrailer},
        {"MAIN gone, K", gone, {Ch('l'), Ch(13), Ch('k')}, true, gone},
        {"another MAIN in its place, B", shifted, {Ch('l'), Ch(13), Ch('b')}, false, shifted},
        {"Esc at the first question", kTxtFile, {Ch(27)}, false, kTxtFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // The LORD directory keeps its files over a Start, so the file of the case before has to
        // go. When there is none, remove only returns false.
        std::filesystem::remove(dir_ / "LORDTXT.DAT");
        if (c.onDisk) WriteTxt(*c.onDisk);
        for (const PcKey& key : c.answers) Keys({key});
        // True for K as well, where the file stays as it is and the kept edits are given up. B and
        // Esc return false, so the recovery file stays.
        EXPECT_EQ(ApplyKeptSectionEdits(State(), *kept), c.applied);
        // This checks the number of questions too: one too many would run the script dry and
        // throw, one too few would leave its answer behind.
        EXPECT_EQ(host_->ScriptLeft(), 0u);
        EXPECT_EQ(File("LORDTXT.DAT"), c.after);
        EXPECT_EQ(dir_.Names(), std::vector<std::string>{"LORDTXT.DAT"});
    }
}

TEST_F(KeptSection, TheWindowsCloseButtonAsksFirstWhenTheCanvasIsNotSaved) {
    // The handler belongs to Console and not to this fixture, so the last line takes it off again;
    // left on, it would still be set in the tests that run after this one.
    Console::OnClose(CloseWindowAsked);
    const KeyEvent close{Key::Close};
    // Nothing unsaved: the window closes at once.
    Start();
    WriteTxt(kTxtFile);
    Keys({Ext(kScanAltL), Ch(13), Ext(kScanRight)});
    host_->AddEvent(close);
    EXPECT_THROW(RunDrawer(), CtrlBreak);
    EXPECT_TRUE(editor_.Names().empty());

    // Unsaved: N goes back to the drawing, Y keeps it and closes.
    Start();
    WriteTxt(kTxtFile);
    Keys({Ext(kScanAltL), Ch(13), Ch('J')});
    host_->AddEvent(close);
    std::string question;
    // Runs when the script gets this far, with the question on the screen and the N not yet read.
    host_->AddAction([&] { question = host_->RowText(10); });
    Keys({Ch('n'), Ch('K')});
    host_->AddEvent(close);
    Keys({Ch('y')});
    EXPECT_THROW(RunDrawer(), CtrlBreak);
    EXPECT_NE(question.find("Your edits are not saved."), std::string::npos) << question;
    // Y alone wrote the recovery file: this test makes no call to WriteOut.
    const std::optional<UnsavedEdits> kept = FindRecovery(State(), "LORDTXT.DAT");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mine[2], 'K') << "the key typed after N";
    EXPECT_EQ(File("LORDTXT.DAT"), kTxtFile);
    Console::OnClose(nullptr);
}

TEST_F(KeptSection, TheOfferNamesTheSectionAndItsFile) {
    const UnsavedEdits kept("LORDEXT.DAT", {}, {}, "WELCOME");
    EXPECT_EQ(KeptSectionOffer(kept).what, "Edits of WELCOME in LORDEXT.DAT that were not saved");
    // The place counts from 0 and the name shown from 1, so place 1 reads "(2)"; a first section
    // gets no number.
    const UnsavedEdits second("LORDTXT.DAT", {}, {}, "MAIN", 1);
    EXPECT_EQ(KeptSectionOffer(second).what, "Edits of MAIN (2) in LORDTXT.DAT that were not saved")
        << "named as the chooser names it";
    Start();
    host_->AddKey('x');  // the box's key
    EXPECT_TRUE(ApplyKeptSectionEdits(State(), kept)) << "edits without a canvas cannot be saved and go";
    EXPECT_NE(host_->RowText(11).find("The edits kept for LORDEXT.DAT are damaged:"), std::string::npos)
        << host_->RowText(11);
}

}  // namespace
