// The questions a save asks before it would lose anything, and the question
// before changes are left unsaved: each answer and what the file holds after.
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "tests/drawer/DrawerScreenTest.h"

namespace {

// A section of the given number of lines, each "`2row n".
std::string Rows(const std::string& name, int count) {
    std::string section = "@#" + name + "\r\n";
    for (int line = 1; line <= count; ++line) section += "`2row " + std::to_string(line) + "\r\n";
    return section;
}

// The drawer's trailer line, which closes every file it saves.
const std::string kTrailer =
    "@#\x1A"
    "Edited Using Vexillum 1.6\r\n";

// A canvas line as the drawer writes it in colour codes: "`.", then columns
// 1 to 79, each colour's code where it starts. A line of Rows() loads as
// "row n" in green on the blank cells' light grey.
std::string RowSaved(int line) {
    const std::string text = "row " + std::to_string(line);
    return "`.`2" + text + "`7" + std::string(79 - text.size(), ' ') + "\r\n";
}
// A line of light grey text.
std::string GreySaved(const std::string& text) { return "`.`7" + text + std::string(79 - text.size(), ' ') + "\r\n"; }
// A saved section: its header, the opening codes, the lines and an empty line.
std::string SavedSection(const std::string& header, const std::string& lines) {
    return header + "\r\n`2`c" + lines + "\r\n";
}
// Rows(name, count) loaded and saved down to line lastLine.
std::string SavedRows(const std::string& name, int lastLine) {
    std::string lines;
    for (int line = 1; line <= lastLine; ++line) lines += RowSaved(line);
    return SavedSection("@#" + name, lines);
}

class SaveGuards : public DrawerScreenTest {
protected:
    // How the keys leave the drawer: they do, or Alt-X follows them, and "n"
    // for the changes left unsaved.
    enum Ending { kLeft, kAltX, kAltXUnsaved };
    // Loads the first section, and keys after it.
    std::string Run(const std::string& file, std::initializer_list<PcKey> keys, Ending ending = kAltX) {
        Start();
        WriteTxt(file);
        Keys({Ext(kScanAltL), Ch(13)});
        Keys(keys);
        if (ending != kLeft) Keys({Ext(kScanAltX)});
        if (ending == kAltXUnsaved) Keys({Ch('n')});
        RunDrawer();
        EXPECT_EQ(host_->ScriptLeft(), 0u);
        return File("LORDTXT.DAT");
    }
    // The question box's title row, as shown at the moment the script ends.
    std::string BoxTitle() const { return host_->RowText(9); }
};

const PcKey kSave = Ext(kScanAltS);

TEST_F(SaveGuards, TheLineQuestionOffersTheLastLineThatHoldsAnything) {
    const std::string file = Rows("DEMON", 44) + Rows("HINTS", 61) + "@#\r\n";
    Start();
    WriteTxt(file);
    Keys({Ext(kScanAltL), Ch(13), kSave, Ch('l')});
    RunUntilScriptEnds();
    EXPECT_EQ(Text(3, 24, 29), "Save From Line 1 To Line: 44\xB1");

    const std::string saved = SavedRows("DEMON", 44) + Rows("HINTS", 61) + kTrailer;
    EXPECT_EQ(Run(file, {kSave, Ch('l'), Ch(13)}), saved) << "Enter keeps every line";
    EXPECT_EQ(Run(file, {kSave, Ch('l'), Ch(27)}), saved) << "so does Esc";
}

TEST_F(SaveGuards, LinesThatASaveWouldLeaveOutAreNamedFirst) {
    const std::string file = Rows("DEMON", 44) + "@#\r\n";
    Start();
    WriteTxt(file);
    Keys({Ext(kScanAltL), Ch(13), kSave, Ch('l'), Ch('2'), Ch('4'), Ch(13)});
    RunUntilScriptEnds();
    EXPECT_NE(BoxTitle().find("Lines Left Out"), std::string::npos) << BoxTitle();
    EXPECT_NE(host_->RowText(10).find("The drawing goes down to line 44, but this save"), std::string::npos);

    const struct {
        char answer;
        bool saved;
    } cases[] = {{13, false}, {27, false}, {'b', false}, {'x', false}, {'s', true}};
    for (const auto& c : cases) {
        std::vector<PcKey> keys = {kSave, Ch('l'), Ch('2'), Ch('4'), Ch(13), Ch(static_cast<uint8_t>(c.answer))};
        if (c.answer == 'x') keys.push_back(Ch('B'));  // no answer, then Back
        Start();
        WriteTxt(file);
        Keys({Ext(kScanAltL), Ch(13)});
        for (const PcKey& key : keys) Keys({key});
        Keys({Ext(kScanAltX)});
        RunDrawer();
        EXPECT_EQ(File("LORDTXT.DAT"), c.saved ? SavedRows("DEMON", 24) + kTrailer : file) << int(c.answer);
    }
}

TEST_F(SaveGuards, ASectionTallerThanTheCanvasIsKeptUnlessTheSysopSaysCut) {
    const std::string file = Rows("LONGINTRO", 130) + Rows("LONGINTRO", 3) + "@#\r\n";
    Start();
    WriteTxt(file);
    Keys({Ext(kScanAltL), Ch(13), kSave});
    RunUntilScriptEnds();
    EXPECT_NE(BoxTitle().find("Taller Than The Canvas"), std::string::npos) << BoxTitle();

    EXPECT_EQ(Run(file, {kSave, Ch(13)}), file) << "Enter keeps the file as it is";
    EXPECT_EQ(Run(file, {kSave, Ch('k')}), file);
    // Cut: the first LONGINTRO holds its 100 lines, the second stays whole;
    // saved once, the section is the drawer's and the next save asks nothing.
    const std::string cut = SavedRows("LONGINTRO", 100) + Rows("LONGINTRO", 3) + kTrailer;
    EXPECT_EQ(Run(file, {kSave, Ch('s'), Ch('l'), Ch(13), kSave, Ch('l'), Ch(13)}), cut);
}

TEST_F(SaveGuards, CharactersThatWouldNotLoadBackAreNamedFirst) {
    const std::string file = "@#MAIN\r\nplain\r\n@#\r\n";
    Start();
    WriteTxt(file);
    Keys({Ext(kScanAltL), Ch(13), Ch('`'), Ch('4'), Ext(kScanDown), Ch(10), kSave, Ch('l'), Ch(13)});
    RunUntilScriptEnds();
    EXPECT_NE(BoxTitle().find("Not As Drawn"), std::string::npos) << BoxTitle();
    EXPECT_NE(host_->RowText(10).find("These cells will not load back as drawn:"), std::string::npos)
        << host_->RowText(10);
    EXPECT_NE(host_->RowText(11).find("1 cell holding a back-quote (read as a code), line 1"), std::string::npos)
        << host_->RowText(11);
    EXPECT_NE(host_->RowText(12).find("1 cell holding LF, CR, BS, Esc or Ctrl-Z, line 2"), std::string::npos)
        << host_->RowText(12);

    EXPECT_EQ(Run(file, {Ch('`'), Ch('4'), kSave, Ch('l'), Ch(13), Ch(13)}, kAltXUnsaved), file);
    // In ANSI both stay as typed, in light grey: "`4" and the rest of "plain".
    const std::string ansi = "@#MAIN\r\n\x1B[40m\x1B[2J\x1B[0;37;40m`4ain" + std::string(75, ' ') + "\r\n" + kTrailer;
    EXPECT_EQ(Run(file, {Ch('`'), Ch('4'), kSave, Ch('a'), Ch(13), Ch('s')}), ansi);
}

// Saved with the defaults (colour codes, every line), art on a background
// is not flattened without a word: the box offers the ANSI save.
TEST_F(SaveGuards, ColoursTheCodesCannotHoldAreNamedAndTheAnsiSaveOffered) {
    const std::string file = "@#BANK\r\n\x1B[1;37;45mBANK\x1B[5;33;40m!\r\n@#\r\n";
    Start();
    WriteTxt(file);
    Keys({Ext(kScanAltL), Ch(13), kSave, Ch(13), Ch(13)});
    RunUntilScriptEnds();
    EXPECT_NE(BoxTitle().find("Not As Drawn"), std::string::npos) << BoxTitle();
    EXPECT_NE(host_->RowText(11).find("4 cells on a background other than black, line 1"), std::string::npos)
        << host_->RowText(11);
    EXPECT_NE(host_->RowText(12).find("1 cell blinking, line 1"), std::string::npos) << host_->RowText(12);
    EXPECT_NE(host_->RowText(15).find("A  Save it in ANSI"), std::string::npos) << host_->RowText(15);

    const std::string ansi = "@#BANK\r\n\x1B[40m\x1B[2J\x1B[0;1;37;45mBANK\x1B[0;5;1;33;40m!\x1B[0;37;40m" +
                             std::string(75, ' ') + "\r\n" + kTrailer;
    const std::string codes = SavedSection("@#BANK", "`.`%BANK`$!`7" + std::string(74, ' ') + "\r\n") + kTrailer;
    const struct {
        uint8_t answer;
        std::string saved;
    } cases[] = {{13, file}, {27, file}, {'b', file}, {'a', ansi}, {'A', ansi}, {'s', codes}};
    for (const auto& c : cases) EXPECT_EQ(Run(file, {kSave, Ch(13), Ch(13), Ch(c.answer)}), c.saved) << int(c.answer);
}

TEST_F(SaveGuards, SectionsBehindAStrayEndOfFileMarkAreKeptUnlessTheSysopSaysRemove) {
    const std::string file =
        "@#MAIN\r\nhello\r\n\x1A\r\n@#AFTER\r\nserved by other readers\r\n@#\x1A"
        "Edited Using Vexillum 1.6\r\n";
    Start();
    WriteTxt(file);
    Keys({Ext(kScanAltL), Ch(13), Ch('J'), kSave, Ch('l'), Ch(13)});
    RunUntilScriptEnds();
    EXPECT_NE(BoxTitle().find("End Of File Mark"), std::string::npos) << BoxTitle();
    EXPECT_NE(host_->RowText(10).find("LORDTXT.DAT has an end-of-file mark (Ctrl-Z) with 1 section behind it."),
              std::string::npos)
        << host_->RowText(10);

    EXPECT_EQ(Run(file, {Ch('J'), kSave, Ch('l'), Ch(13), Ch(13)}, kAltXUnsaved), file);
    // Removed: what follows the mark is gone with it.
    EXPECT_EQ(Run(file, {Ch('J'), kSave, Ch('l'), Ch(13), Ch('s')}),
              SavedSection("@#MAIN", GreySaved("Jello")) + kTrailer);
}

TEST_F(SaveGuards, LeavingOrLoadingOverChangesAsksFirst) {
    const std::string file = "@#MAIN\r\nhello\r\n@#NEXT\r\nnext\r\n@#\r\n";
    const std::string saved = SavedSection("@#MAIN", GreySaved("Jello")) + "@#NEXT\r\nnext\r\n" + kTrailer;
    Start();
    WriteTxt(file);
    Keys({Ext(kScanAltL), Ch(13), Ch('J'), Ext(kScanAltX)});
    RunUntilScriptEnds();
    EXPECT_NE(BoxTitle().find("Unsaved Changes"), std::string::npos) << BoxTitle();
    EXPECT_NE(host_->RowText(10).find("The changes to MAIN are not saved yet."), std::string::npos);

    // Yes saves (the dialog runs) and leaves; No leaves; Stay (or Esc) stays.
    EXPECT_EQ(Run(file, {Ch('J'), Ext(kScanAltX), Ch('y'), Ch('l'), Ch(13)}, kLeft), saved);
    EXPECT_EQ(Run(file, {Ch('J'), Ext(kScanAltX), Ch(13), Ch('l'), Ch(13)}, kLeft), saved);
    EXPECT_EQ(Run(file, {Ch('J'), Ext(kScanAltX), Ch('n')}, kLeft), file);
    EXPECT_EQ(Run(file, {Ch('J'), Ext(kScanAltX), Ch(27), Ext(kScanAltX), Ch('s')}, kAltXUnsaved), file);
    // A save given up at its first question stays in the drawer too.
    EXPECT_EQ(Run(file, {Ch('J'), Ext(kScanAltX), Ch('y'), Ch(27)}, kAltXUnsaved), file);
    // Alt-L: No loads the next section over the changes, unsaved.
    EXPECT_EQ(Run(file, {Ch('J'), Ext(kScanAltL), Ch('n'), Ext(kScanRight), Ch(13)}), file);
    EXPECT_EQ(Text(1, 1, 4), "    ") << "the exit clears the screen";
    // Nothing changed, or changes saved: no question.
    EXPECT_EQ(Run(file, {Ext(kScanRight), Ext(kScanAltL), Ext(kScanRight), Ch(13)}), file);
    EXPECT_EQ(Run(file, {Ch('J'), kSave, Ch('l'), Ch(13)}), saved);
}

TEST_F(SaveGuards, ADrawingWithNoMenuToSaveToAsksBeforeItIsLost) {
    Start();
    WriteTxt("@#MAIN\r\nhello\r\n");
    Keys({Ch('J'), Ext(kScanAltX), Ch('s'), Ext(kScanAltX)});
    RunUntilScriptEnds();
    EXPECT_NE(BoxTitle().find("Unsaved Drawing"), std::string::npos) << BoxTitle();
    Start();
    Keys({Ch('J'), Ext(kScanAltX), Ch('l')});
    RunDrawer();
    EXPECT_EQ(host_->ScriptLeft(), 0u);
    // Enter stays, as Esc does: the drawer asks again at the next Alt-X.
    for (uint8_t stay : {uint8_t{13}, uint8_t{27}}) {
        Start();
        Keys({Ch('J'), Ext(kScanAltX), Ch(stay), Ext(kScanAltX), Ch('l')});
        RunDrawer();
        EXPECT_EQ(host_->ScriptLeft(), 0u) << int(stay);
    }
}

TEST_F(SaveGuards, ALaterSectionOfANameIsLoadedAndSavedInItsOwnPlace) {
    const std::string file = "@#MAIN\r\nfirst\r\n@#OTHER\r\nx\r\n@#main\r\nsecond\r\n@#\r\n";
    // The list: MAIN, OTHER, main (2); Left from the first goes to the last.
    EXPECT_EQ(Run(file, {Ext(kScanAltL), Ext(kScanLeft), Ch(13), Ch('J'), kSave, Ch('l'), Ch(13)}),
              "@#MAIN\r\nfirst\r\n@#OTHER\r\nx\r\n" + SavedSection("@#main", GreySaved("Jecond")) + kTrailer);
}

}  // namespace
