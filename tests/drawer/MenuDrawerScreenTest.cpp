// The drawer's screens, its loading and its saving.
#include <filesystem>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "console/core/Console.h"
#include "tests/drawer/DrawerScreenTest.h"

namespace {

// The function keys follow one another from F1, and F7 comes to 0x41, the code of the letter A.
// The save question and the help test both rely on that.
constexpr uint8_t kF7 = kScanF1 + 6;

// LONGINTRO has nine letters, one more than the eight its test is about. The sections after MAIN
// are also there to come through a save of MAIN byte for byte.
const std::string kTxtFile =
    "@#MAIN\r\n`4Hello\r\n"
    "@#LONGINTRO\r\n`%Welcome, stranger\r\n"
    "@#Lower\r\nnever found\r\n"
    "@#\r\n";

// What a save writes. MAIN loaded and J typed over its H: the J in light
// grey, "ello" in red. In colour codes each line is "`.", columns 1 to 79
// with each colour's code where it starts, and a line end; in ANSI each
// line starts with its colour and runs to column 80. A line end follows
// the body, and the trailer closes the file.
const std::string kJelloCodes = "`.`7J`4ello`7" + std::string(74, ' ') + "\r\n";
// An empty line is still written in full, 79 grey blanks, the same width as "Jello" and its 74
// blanks above.
const std::string kBlankCodes = "`.`7" + std::string(79, ' ') + "\r\n";
const std::string kMainInCodes = "@#MAIN\r\n`2`c" + kJelloCodes + "\r\n";
// J, "ello" and 75 blanks make 80 columns. One line end follows, the body's; the colour codes have
// two there, the line's own and the body's.
const std::string kMainInAnsi =
    "@#MAIN\r\n\x1B[40m\x1B[2J\x1B[0;37;40mJ\x1B[0;31;40mello\x1B[0;37;40m" + std::string(75, ' ') + "\r\n";
// The sections after MAIN as they stand in kTxtFile, but without the closing "@#", since the
// trailer takes its place.
const std::string kAfterMain = "@#LONGINTRO\r\n`%Welcome, stranger\r\n@#Lower\r\nnever found\r\n";
// The literal is split so that the hex escape ends at 1A; the "E" and "d" after it are hex digits
// too and would be taken into it.
const std::string kTrailer =
    "@#\x1A"
    "Edited Using Vexillum 1.6\r\n";

// Adds nothing to its base; it gives these tests a suite name of their own.
class MenuDrawerScreen : public DrawerScreenTest {};

TEST_F(MenuDrawerScreen, WithoutLordtxtSaysSoAndDoesNotRun) {
    Start();
    // The box waits for this key. Without it the script would run out and RunDrawer would throw
    // instead of returning.
    host_->AddKey('x');
    RunDrawer();
    EXPECT_EQ(Text(21, 11, 39), "LORDTXT.DAT file MUST be present to run");
    EXPECT_EQ(Text(32, 12, 16), "the menu editor.");
    EXPECT_EQ(Text(29, 13, 22), "Press any key to exit.");
    EXPECT_EQ(host_->AttrAt(30, 11), 0x1F);
    EXPECT_EQ(host_->CharAt(20, 10), 0xC9);
    EXPECT_EQ(host_->ScriptLeft(), 0u);
}

TEST_F(MenuDrawerScreen, StartsBlankWithItsStatusLineAndBlinkingCells) {
    // The status line is on the last row whatever the height, so everything about it is checked
    // against rows and not against 25.
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        Start(rows);
        WriteTxt(kTxtFile);
        Keys({Ext(kScanAltF1 + 1), Ch('A'), Ext(kScanDown)});  // set 2, a letter, one line down
        RunUntilScriptEnds();
        EXPECT_FALSE(Console::Vga().brightBackgrounds);
        // The left part fills columns 1 to 37, whatever stands in it, so the list of keys starts
        // in column 38.
        EXPECT_EQ(Text(1, rows, 37), " (  2,  2)  Colour   OVR " + std::string(12, ' '));
        EXPECT_EQ(host_->AttrAt(1, rows), 0x09);
        // Column 13 is the C of "Colour", a word shown in the drawing colour itself: light grey on
        // black at the start.
        EXPECT_EQ(host_->AttrAt(13, rows), 0x07);
        EXPECT_EQ(host_->AttrAt(21, rows), 0x0B);
        EXPECT_EQ(Text(38, rows, 43),
                  " F1=\xC9"
                  "F2=\xBB"
                  "F3=\xC8"
                  "F4=\xBC"
                  "F5=\xCD"
                  "F6=\xBA"
                  "F7=\xCC"
                  "F8=\xB9"
                  "F9=\xCA"
                  "F10=\xCB ");
        EXPECT_EQ(host_->AttrAt(38, rows), 0x7F);
        // Column 39 is the F of "F1", in black; column 42 is the character that key draws, in
        // bright white. The two attributes tell label and character apart.
        EXPECT_EQ(host_->AttrAt(39, rows), 0x70);
        EXPECT_EQ(host_->AttrAt(42, rows), 0x7F);
        EXPECT_EQ(host_->AttrAt(80, rows), 0x7F);
        EXPECT_EQ(Text(1, 1, 2), "A ");
        EXPECT_EQ(Text(1, rows - 1, 80), std::string(80, ' '));
        EXPECT_EQ(Console::Vga().cursorX, 2);
        EXPECT_EQ(Console::Vga().cursorY, 2);
        EXPECT_EQ(Console::Vga().cursorTop, 6) << "overwrite: the underline";
    }
}

TEST_F(MenuDrawerScreen, StatusLineFollowsTheViewModeAndColour) {
    Start();
    WriteTxt(kTxtFile);
    for (int i = 0; i < 30; ++i) host_->AddExtended(kScanDown);
    Keys({Ext(kScanIns), Ext(kScanCtrlRight), Ext(kScanCtrlUp)});  // insert, background + 1, foreground + 1
    RunUntilScriptEnds();
    EXPECT_EQ(Text(1, 25, 11), " (  1, 31) ");
    EXPECT_EQ(Text(22, 25, 4), "INS ");
    // Grey on black, 0x07, with one added to the background and one to the foreground is 0x18.
    EXPECT_EQ(host_->AttrAt(13, 25), 0x18);
    EXPECT_EQ(Console::Vga().cursorTop, 1) << "insert: the tall block";
    EXPECT_EQ(Console::Vga().cursorY, 24);
}

TEST_F(MenuDrawerScreen, LoadsAChosenSectionAndKeepsItOnEsc) {
    Start();
    WriteTxt(kTxtFile);
    // The changed canvas is left unsaved (N) before the chooser opens.
    Keys({Ext(kScanAltL), Ch(13), Ext(kScanRight), Ch('!'), Ext(kScanAltL), Ch('n'), Ch(27)});
    RunUntilScriptEnds();
    EXPECT_EQ(Text(1, 1, 6), "H!llo ");
    EXPECT_EQ(host_->AttrAt(1, 1), 0x04) << "`4 is red";
    // The "!" took the drawing colour, grey, and not the red of the "e" it replaced.
    EXPECT_EQ(host_->AttrAt(2, 1), 0x07);
    EXPECT_EQ(Text(20, 25, 18), " MAIN OVR         ") << "the name, a blank, the mode, 8 blanks";
    EXPECT_EQ(Console::Vga().cursorX, 1) << "Esc in the chooser still moves to the top-left cell";
}

TEST_F(MenuDrawerScreen, LoadsAndShowsANameLongerThanEight) {
    Start();
    WriteTxt(kTxtFile);
    Keys({Ext(kScanAltL), Ext(kScanRight), Ch(13)});
    RunUntilScriptEnds();
    EXPECT_EQ(Text(1, 1, 17), "Welcome, stranger");
    EXPECT_EQ(host_->AttrAt(1, 1), 0x0F);
    // The blanks at the end give way to the name: 12 without one, 3 after LONGINTRO, and 37
    // columns in both cases.
    EXPECT_EQ(Text(1, 25, 37), " (  1,  1)  Colour  LONGINTRO OVR " + std::string(3, ' '));
}

TEST_F(MenuDrawerScreen, ChooserListsFourColumnsAndWrapsLeftAndRight) {
    std::string file;
    for (int i = 1; i <= 9; ++i) file += "@#MENU" + std::to_string(i) + "\r\nbody\r\n";
    Start();
    WriteTxt(file +
             "@#\x1A"
             "Edited\r\n");
    // The chooser opens on entry 1, so a single Left tests the wrap.
    Keys({Ext(kScanAltL), Ext(kScanLeft)});
    RunUntilScriptEnds();
    EXPECT_EQ(host_->CharAt(1, 1), 0xD5);
    EXPECT_EQ(host_->CharAt(2, 1), 0xCD);
    EXPECT_EQ(host_->CharAt(1, 2), 0xB3);
    EXPECT_EQ(host_->AttrAt(1, 1), 0x5D);
    // Four entries to a row, 19 columns apart from column 3 on, and the first row on screen row 2.
    // MENU9 is the first of the third row, hence column 3, row 4.
    const struct {
        int x, y;
        const char* name;
    } places[] = {{3, 2, "MENU1"}, {22, 2, "MENU2"}, {41, 2, "MENU3"}, {60, 2, "MENU4"},
                  {3, 3, "MENU5"}, {60, 3, "MENU8"}, {3, 4, "MENU9"}};
    for (const auto& p : places) EXPECT_EQ(Text(p.x, p.y, 5), p.name) << p.name;
    EXPECT_EQ(Text(3, 5, 18), std::string(18, ' ')) << "the trailer is no section";
    EXPECT_EQ(host_->AttrAt(3, 4), 0x7F) << "Left on the first entry goes to the last";
    EXPECT_EQ(host_->AttrAt(8, 4), 0x5F) << "only the name is highlighted";
    EXPECT_EQ(host_->AttrAt(3, 2), 0x5F);

    // No WriteTxt here: the nine sections are still in the directory from the run above, as Start
    // leaves the files alone.
    Start();
    host_->AddExtended(kScanAltL);
    // Eight Rights reach entry 9 and the ninth wraps round.
    for (int i = 0; i < 9; ++i) host_->AddExtended(kScanRight);
    RunUntilScriptEnds();
    EXPECT_EQ(host_->AttrAt(3, 2), 0x7F) << "Right on the last entry goes to the first";
}

TEST_F(MenuDrawerScreen, ChooserScrollsALongListAndCutsLongNames) {
    std::string file;
    for (int i = 1; i <= 110; ++i) file += "@#M" + std::to_string(i) + "\r\n";
    file += "@#A_VERY_LONG_SECTION_NAME\r\n";  // entry 111
    Start();
    WriteTxt(file);
    host_->AddExtended(kScanAltL);
    // Entry 111 comes after 27 full rows of four, or 108 entries, as the third of row 28. That is
    // why its name is looked for in column 41.
    host_->AddExtended(kScanLeft);  // the last entry, on list row 28
    RunUntilScriptEnds();
    // 23 rows fit inside the frame: rows 6 to 28 of the list are shown.
    EXPECT_EQ(Text(3, 2, 4), "M21 ");
    // The name is cut to 18 characters, which leaves a blank before the next column, 19 further
    // on.
    EXPECT_EQ(Text(41, 24, 19), "A_VERY_LONG_SECTIO ");
    EXPECT_EQ(host_->AttrAt(41, 24), 0x7F);
    EXPECT_EQ(Text(60, 24, 18), std::string(18, ' '));
    EXPECT_EQ(host_->CharAt(1, 25), 0xD4) << "the frame's bottom row is kept";
    EXPECT_EQ(host_->CharAt(61, 25), 0xCD);

    Start();
    host_->AddExtended(kScanAltL);
    host_->AddExtended(kScanLeft);
    host_->AddExtended(kScanRight);  // back to the first entry
    RunUntilScriptEnds();
    EXPECT_EQ(Text(3, 2, 4), "M1  ");
    EXPECT_EQ(host_->AttrAt(3, 2), 0x7F);
    // The list is back at its top: screen row 24 shows list row 23, which starts after 22 rows of
    // four, with entry 89.
    EXPECT_EQ(Text(3, 24, 4), "M89 ");
}

TEST_F(MenuDrawerScreen, ChooserWithNoSectionShowsNothing) {
    Start();
    WriteTxt("@#\r\n@#\r\n");
    // F1 draws a corner and moves the cursor to column 2, so the z in column 1 shows that Alt-L
    // moved it back. With no section loaded the question takes L, where a loaded section takes N.
    Keys({Ext(kScanF1), Ext(kScanAltL), Ch('l'), Ch('z')});  // the drawing is left (L) for the chooser
    RunUntilScriptEnds();
    EXPECT_EQ(Text(1, 1, 2), "z ") << "no chooser took the key, and the cursor went back to column 1";
    EXPECT_EQ(Console::Vga().cursorX, 2);
}

TEST_F(MenuDrawerScreen, HelpShowsInTheEditorsFontAndGivesTheCanvasBack) {
    Start();
    WriteTxt(kTxtFile);
    Keys({Ch('Q'), Ext(kScanAltH)});
    RunUntilScriptEnds();
    // The fixture fills the editor's font with 0x11 and the standard one with 0x22, so a single
    // byte tells which is loaded.
    EXPECT_EQ(Console::Vga().font[0], 0x11);
    EXPECT_EQ(Text(13, 2, 30), "Key Help For LordTxt.Dat & Lor");
    EXPECT_EQ(host_->AttrAt(13, 2), 0x1F);
    EXPECT_EQ(host_->AttrAt(14, 2), 0x17);
    EXPECT_EQ(Text(5, 19, 32), "\x18,\x19,\x1B,\x1A  : Change Drawing Colour");
    EXPECT_EQ(host_->AttrAt(5, 19), 0x3B);
    EXPECT_EQ(Text(41, 10, 31), "Insert    : Toggle INS/OVR Mode");
    EXPECT_EQ(Text(28, 24, 23), "Press Any Key To Return");
    EXPECT_EQ(Text(3, 23, 49), "A save is not undone: the history stays after it.");
    EXPECT_EQ(host_->AttrAt(1, 4), 0x3B);
    EXPECT_EQ(host_->CharAt(1, 4), 0xDA);

    Start();
    // F7 leaves the help. Were only part of the key taken, its 0x41 could come through as a typed
    // "A" beside the Q, and the cursor would stand in column 3.
    Keys({Ch('Q'), Ext(kScanAltH), Ext(kF7)});
    RunUntilScriptEnds();
    EXPECT_EQ(Console::Vga().font[0], 0x22);
    EXPECT_EQ(Text(1, 1, 2), "Q ");
    EXPECT_EQ(Text(1, 25, 11), " (  2,  1) ") << "an extended key leaves the help whole";
}

TEST_F(MenuDrawerScreen, SavesAsColourCodesOrAnsiAfterTwoQuestions) {
    struct SaveCase {
        const char* name;
        std::vector<PcKey> answers;
        std::string main;  // MAIN as saved
    } cases[] = {
        // The line question offers the last line that holds anything.
        {"Enter twice", {Ch(13), Ch(13)}, kMainInCodes},
        {"L and three lines",
         {Ch('l'), Ch('3'), Ch(13)},
         "@#MAIN\r\n`2`c" + kJelloCodes + kBlankCodes + kBlankCodes + "\r\n"},
        {"A, Esc keeps the lines", {Ch('x'), Ch('A'), Ch('9'), Ch(27)}, kMainInAnsi},
        {"F7 reads as A", {Ext(kScanUp), Ext(kF7), Ch(13)}, kMainInAnsi},
        {"Alt-F5 reads as l", {Ext(kScanAltF1 + 4), Ch(13)}, kMainInCodes},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WriteTxt(kTxtFile);
        Keys({Ext(kScanAltL), Ch(13), Ch('J'), Ext(kScanAltS)});
        for (const PcKey& key : c.answers) Keys({key});
        // The canvas has just been saved, so Alt-X asks nothing; a question would find no key and
        // throw.
        Keys({Ext(kScanAltX)});
        RunDrawer();
        EXPECT_EQ(File("LORDTXT.DAT"), c.main + kAfterMain + kTrailer);
        EXPECT_EQ(dir_.Names(), std::vector<std::string>{"LORDTXT.DAT"});
        // The drawer turns bright backgrounds off to have blinking cells, and its exit has to turn
        // them on again.
        EXPECT_TRUE(Console::Vga().brightBackgrounds);
    }
}

TEST_F(MenuDrawerScreen, OnlyAChangeToTheSavedSectionIsAskedAbout) {
    // Another section written meanwhile: the save rebuilds the file around
    // MAIN and keeps it, with the bare "@#" that no longer ends the file.
    const std::string other = kTxtFile + "@#NEWS\r\nwritten meanwhile\r\n";
    Start();
    WriteTxt(kTxtFile);
    Keys({Ext(kScanAltL), Ch(13), Ch('J')});
    // Runs after the J is typed and before Alt-S is read, so the file changes between the load and
    // the save.
    host_->AddAction([&] { WriteTxt(other); });
    Keys({Ext(kScanAltS), Ch('l'), Ch(13), Ext(kScanAltX)});
    RunDrawer();
    EXPECT_EQ(File("LORDTXT.DAT"), kMainInCodes + kAfterMain + "@#\r\n@#NEWS\r\nwritten meanwhile\r\n" + kTrailer);

    // MAIN itself changed meanwhile: W writes over it, K keeps it.
    std::string changed = kTxtFile;
    // The first "`4Hello" is seven characters long and so is its replacement: the change shows in
    // the bytes of the section, not in the file's size.
    changed.replace(changed.find("`4Hello"), 7, "`4Howdy");
    // One small letter and one capital, as the question takes both.
    for (char answer : {'w', 'K'}) {
        SCOPED_TRACE(answer);
        Start();
        WriteTxt(kTxtFile);
        Keys({Ext(kScanAltL), Ch(13), Ch('J')});
        host_->AddAction([&] { WriteTxt(changed); });
        // x and Enter are no answer.
        Keys({Ext(kScanAltS), Ch('l'), Ch(13), Ch('x'), Ch(13), Ch(static_cast<uint8_t>(answer))});
        // Once written over, the file is the drawer's again: the next save asks
        // nothing. Kept as it was, the edits are left unsaved on the way out.
        if (answer == 'w') Keys({Ext(kScanAltS), Ch('l'), Ch(13)});
        Keys({Ext(kScanAltX)});
        if (answer == 'K') Keys({Ch('n')});
        RunDrawer();
        EXPECT_EQ(File("LORDTXT.DAT"), answer == 'w' ? kMainInCodes + kAfterMain + kTrailer : changed);
        EXPECT_EQ(dir_.Names(), std::vector<std::string>{"LORDTXT.DAT"});
    }
}

TEST_F(MenuDrawerScreen, AFileDeletedMeanwhileIsWrittenAnewAndAFolderInItsPlaceIsABox) {
    Start();
    WriteTxt(kTxtFile);
    Keys({Ext(kScanAltL), Ch(13), Ch('J')});
    // The file goes after the load. The save then has no other sections to put round MAIN, so the
    // result is MAIN and the trailer alone.
    host_->AddAction([&] { std::filesystem::remove(dir_ / "LORDTXT.DAT"); });
    Keys({Ext(kScanAltS), Ch('l'), Ch(13), Ext(kScanAltX)});
    RunDrawer();
    EXPECT_EQ(File("LORDTXT.DAT"), kMainInCodes + kTrailer);

    Start();
    WriteTxt(kTxtFile);
    Keys({Ext(kScanAltL), Ch(13), Ch('J')});
    // A folder of the same name makes the write fail on any platform, and R cannot get past it.
    host_->AddAction([&] {
        std::filesystem::remove(dir_ / "LORDTXT.DAT");
        std::filesystem::create_directory(dir_ / "LORDTXT.DAT");
    });
    // The box; R tries again (the folder is still there), L goes back to the drawing.
    Keys({Ext(kScanAltS), Ch('l'), Ch(13)});
    std::string box;
    // Placed between the save and the R, so it reads the box while it is up; after the script the
    // box is gone.
    host_->AddAction([&] { box = Text(11, 10, 60) + Text(11, 11, 60); });
    // The save failed, so the canvas still counts as unsaved and Alt-X asks: the N is needed to
    // get out.
    Keys({Ch('r'), Ch('l'), Ext(kScanAltX), Ch('n')});
    RunDrawer();
    EXPECT_NE(box.find("LORDTXT.DAT could not be saved:"), std::string::npos) << box;
    EXPECT_NE(box.find("a folder is in its place."), std::string::npos) << box;
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "LORDTXT.DAT"));
}

TEST_F(MenuDrawerScreen, SaveQuestionsAndTheirBox) {
    Start();
    WriteTxt(kTxtFile);
    Keys({Ext(kScanAltL), Ch(13), Ext(kScanAltS), Ch('a')});
    RunUntilScriptEnds();
    EXPECT_EQ(Text(3, 24, 29), "Save From Line 1 To Line: 1\xB1\xB1");
    EXPECT_EQ(host_->CharAt(1, 23), 0xC9);
    EXPECT_EQ(host_->AttrAt(1, 23), 0x19);
    EXPECT_EQ(host_->AttrAt(29, 24), 0x1F);
    EXPECT_EQ(host_->AttrAt(31, 24), 0x19);
}

TEST_F(MenuDrawerScreen, SaveDoesNothingWithoutAMenuOrOnEsc) {
    Start();
    WriteTxt(kTxtFile);
    Keys({Ext(kScanAltS), Ch('a')});  // nothing loaded: no questions, an "a" drawn
    Keys({Ext(kScanAltL), Ch(13), Ext(kScanAltS), Ch(27), Ext(kScanAltC), Ext(kScanAltX)});
    RunDrawer();
    EXPECT_EQ(File("LORDTXT.DAT"), kTxtFile);
    EXPECT_EQ(Text(1, 1, 5), "     ") << "the exit clears the screen";
}

TEST_F(MenuDrawerScreen, SavesALordextSectionBackIntoLordext) {
    const std::string ext = "@#EXTRA\r\n`2green\r\n";
    Start();
    WriteTxt(kTxtFile);
    dir_.Write("lordext.dat", Bytes(ext));
    // The list: MAIN, LONGINTRO, Lower, then EXTRA.
    Keys({Ext(kScanAltL), Ext(kScanLeft), Ch(13), Ext(kScanAltS), Ch('L'), Ch(13), Ext(kScanAltX)});
    RunDrawer();
    // "green" in green, as it was loaded.
    EXPECT_EQ(File("lordext.dat"), "@#EXTRA\r\n`2`c`.`2green`7" + std::string(74, ' ') + "\r\n\r\n" + kTrailer);
    EXPECT_EQ(File("LORDTXT.DAT"), kTxtFile);
    // The save keeps the file's own spelling: on a file system that tells case apart, a second
    // file in capitals would show up here.
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"LORDTXT.DAT", "lordext.dat"}));
}

TEST_F(MenuDrawerScreen, AFileThatCouldNotBeSavedIsNeverEdited) {
    const std::string ext = "@#EXTRA\r\n`2green\r\n";
    const struct {
        const char* readOnly;
        std::vector<PcKey> keys;
        bool drawerStarts;
        const char* line1;
    } cases[] = {
        // The key closes the box and the drawer does not start.
        {"LORDTXT.DAT", {Ch('x')}, false, "LORDTXT.DAT is read-only,"},
        // EXTRA is chosen and refused; the script ends in the box.
        {"lordext.dat", {Ext(kScanAltL), Ext(kScanLeft), Ch(13)}, true, "LORDEXT.DAT is read-only,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readOnly);
        Start();
        WriteTxt(kTxtFile);
        dir_.Write("lordext.dat", Bytes(ext));
        // Set before the drawer starts, because the refusal has to come before any editing and not
        // at the save.
        std::filesystem::permissions(dir_.File(c.readOnly), std::filesystem::perms::owner_read);
        for (const PcKey& key : c.keys) {
            if (key.extended)
                host_->AddExtended(key.code);
            else
                host_->AddKey(key.code);
        }
        if (c.drawerStarts)
            RunUntilScriptEnds();
        else
            RunDrawer();
        const std::string line1 = c.line1;
        // The text is centred round column 40: "LORDTXT.DAT is read-only," has 25 characters and
        // starts in column 40 - 12 = 28.
        EXPECT_EQ(Text(40 - static_cast<int>(line1.size()) / 2, 11, line1.size()), line1);
        EXPECT_EQ(File("LORDTXT.DAT"), kTxtFile);
        EXPECT_EQ(File("lordext.dat"), ext);
        // Gives the write permission back, as the next case writes the same file again.
        std::filesystem::permissions(dir_.File(c.readOnly), std::filesystem::perms::owner_all);
    }
}

}  // namespace
