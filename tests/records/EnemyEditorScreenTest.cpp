// The monster editor on the headless host: scripted keys and pointer, a
// temporary LORD directory, and the file and cells checked afterwards.
#include "records/RecordEditor.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>

#include "console/KeyCodes.h"
#include "console/Mouse.h"
#include "console/Screen.h"
#include "console/Startup.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "files/LordDirectory.h"
#include "records/EnemyLayout.h"
#include "tests/support/PatternRecords.h"
#include "tests/support/ToolScreenTest.h"

namespace {

namespace F = EnemyFields;

// Bytes behind the last record. The saved file is compared with them in place, so an editor that
// wrote back the records alone would fail.
const std::vector<uint8_t> kTail = {0x1A, 'e', 'n', 'd'};

// Monster 1 has a coloured name, both 32-bit ends and a death text on two lines.
std::vector<EnemyRecord> Monsters() {
    std::vector<EnemyRecord> records = PatternEnemies();
    EnemyRecord& first = records[0];
    first.SetText(F::Name, "`4Red `%Dragon");
    first.SetNumber(F::Strength, 1234567);
    first.SetNumber(F::Gold, INT32_MIN);
    first.SetText(F::Weapon, "Fire `2breath");
    first.SetNumber(F::Experience, INT32_MAX);
    first.SetNumber(F::HitPoints, -1500);
    first.SetText(F::Death, "The dragon crashes down and the whole valley shakes with it, then lies still.");
    return records;
}

class EnemyEditorScreen : public ToolScreenTest {
protected:
    // Called before anything is scripted on host_, once more for each case of a loop. The
    // highlighted label is 0x9F, and bit 7 of an attribute means either blinking or a bright
    // background: here it has to be the latter.
    void Start(int rows = 25, int mouseButtons = 0) {
        StartConsole(rows, mouseButtons);
        Screen::SetBrightBackgrounds(true);
        StartMouse(mouseButtons);
    }
    void WriteMonsters(const std::vector<EnemyRecord>& records) { dir_.Write("LENEMY.DAT", FileOf(records, kTail)); }
    // In the fixture this name hides the free function, so tests write ::Monsters() for the
    // records in memory and Monsters() for the bytes on disk. Comparing whole files also catches a
    // change in a byte that no field shows.
    std::vector<uint8_t> Monsters() const { return dir_.Read("LENEMY.DAT"); }
    void RunEditor() const { RunTool<RecordEditor>(kEnemyLayout); }
    // Needs no Esc in the script: the cells read afterwards are those of the editor, list or box
    // that stood open when the keys ran out.
    void RunUntilScriptEnds() const { RunToolUntilScriptEnds<RecordEditor>(kEnemyLayout); }
    // The field whose label carries the highlight.
    int HighlightedField() const {
        // 0 means no label is highlighted, -1 more than one. With labels 1 and 7 both lit, found
        // goes 0, 1, -1 and stays there, so a highlight left behind on the old field fails the
        // test.
        int found = 0;
        for (int f = 1; f <= 7; ++f)
            if (host_->AttrAt(3, f + 1) == 0x9F) found = found == 0 ? f : -1;
        return found;
    }
};

TEST_F(EnemyEditorScreen, ShowsTheBoxesLabelsAndTheMonstersValues) {
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        Start(rows);
        WriteMonsters(::Monsters());
        RunUntilScriptEnds();
        // Frame characters of code page 437: 0xDA and 0xC0 are left corners, 0xD9 the lower right
        // one, 0xC4 and 0xCD horizontal lines.
        EXPECT_EQ(Text(1, 1, 3), "\xDA\xC4\xC4");
        EXPECT_EQ(Text(78, 9, 1), "\xD9");
        EXPECT_EQ(Text(13, 16, 2), "\xC0\xCD");
        EXPECT_EQ(Text(70, 24, 1), "\xD9");
        EXPECT_EQ(host_->AttrAt(79, 5), 0x08) << "shadow";
        const char* labels[] = {" Name       ", " Strength   ", " Gold       ", " Weapon     ",
                                " Experience ", " Hit Points ", " Death      "};
        for (int f = 1; f <= 7; ++f) EXPECT_EQ(Text(3, f + 1, 12), labels[f - 1]);
        EXPECT_EQ(HighlightedField(), 1);
        EXPECT_EQ(host_->AttrAt(3, 3), 0x1F);
        EXPECT_EQ(Text(67, 8, 7), "(1/131)");
        EXPECT_EQ(host_->AttrAt(67, 8), 0x1B);

        EXPECT_EQ(Text(12, 23, 55), "Esc - Exit, \x1B\x1A - Change Enemy Number, Enter - Edit Stat");
        EXPECT_EQ(host_->AttrAt(12, 23), 0x1F);
        EXPECT_EQ(host_->AttrAt(13, 23), 0x17);
        EXPECT_EQ(host_->AttrAt(16, 23), 0x19) << "the dash";

        // The name in its colours on its own black strip.
        EXPECT_EQ(Text(16, 2, 10), "Red Dragon");
        // Column 15 is the strip before the text. `4 colours "Red " in columns 16 to 19 and `%
        // takes over at 20 with the D, as the codes take up no cells.
        EXPECT_EQ(host_->AttrAt(15, 2), 0x07);
        EXPECT_EQ(host_->AttrAt(16, 2), 0x04);
        EXPECT_EQ(host_->AttrAt(20, 2), 0x0F);
        EXPECT_EQ(host_->AttrAt(76, 2), 0x07);
        const struct {
            int row;
            std::string shown;
        } values[] = {
            {3, "1,234,567 "}, {4, "-2,147,483,648 "}, {5, "Fire `2breath "}, {6, "2,147,483,647 "}, {7, "-1,500 "}};
        for (const auto& v : values) EXPECT_EQ(Text(16, v.row, v.shown.size()), v.shown) << v.row;
        EXPECT_EQ(host_->AttrAt(16, 3), 0x17);
        // "shakes" would be cut at 50: it starts line 2.
        EXPECT_EQ(Text(15, 14, 45), "The dragon crashes down and the whole valley ");
        EXPECT_EQ(Text(15, 15, 33), "shakes with it, then lies still. ");
        EXPECT_EQ(host_->AttrAt(15, 15), 0x17);
    }
}

TEST_F(EnemyEditorScreen, ArrowsWrapRoundFieldsAndMonsters) {
    constexpr uint8_t kUp = kScanUp, kDown = kScanDown, kLeft = kScanLeft, kRight = kScanRight;
    const struct {
        const char* name;
        std::vector<uint8_t> scans;
        int field;
        std::string number;
    } cases[] = {
        {"Up on Name selects Death", {kUp}, 7, "(1/131)"},
        {"Down on Death selects Name", {kUp, kDown}, 1, "(1/131)"},
        {"Down steps", {kDown, kDown}, 3, "(1/131)"},
        {"Left on 1 shows 131", {kLeft}, 1, "(131/131)"},
        {"Right on 131 shows 1", {kLeft, kRight}, 1, "(1/131)"},
        {"Right steps and keeps the field", {kDown, kRight, kRight}, 2, "(3/131)"},
        {"other keys change nothing", {kScanHome, kScanDel}, 1, "(1/131)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WriteMonsters(::Monsters());
        for (uint8_t scan : c.scans) host_->AddExtended(scan);
        host_->AddKeys("x");
        RunUntilScriptEnds();
        EXPECT_EQ(HighlightedField(), c.field);
        EXPECT_EQ(Text(67, 8, c.number.size()), c.number);
        // "131/131)" is read up to the slash, giving 131. Monster 1 is left out because it is
        // named "Red Dragon"; for the others the blank after the number keeps "Monster 3" from
        // matching "Monster 31".
        const int shown = std::stoi(c.number.substr(1));
        if (shown > 1) {
            const std::string name = "Monster " + std::to_string(shown) + " ";
            EXPECT_EQ(Text(16, 2, name.size()), name);
        }
    }
}

void Downs(HeadlessHost& h, int n) {
    for (int i = 0; i < n; ++i) h.AddExtended(kScanDown);
}

// `expect` gets a copy of the prepared records and states just the difference, so whatever it does
// not touch has to come out of the editor unchanged.
struct EditCase {
    const char* name;
    std::function<void(std::vector<EnemyRecord>&)> prepare;  // the file before
    std::function<void(HeadlessHost&)> script;               // Esc to leave is added
    std::function<void(std::vector<EnemyRecord>&)> expect;   // the file after
};

TEST_F(EnemyEditorScreen, EditsAreSavedExactlyAndBrowsingChangesNoByte) {
    auto none = [](std::vector<EnemyRecord>&) {};
    // 48 letters, four blanks and a letter make 53 characters, so the split at 50 falls among the
    // blanks. Joining the lines again with one blank would shorten the text, which must not happen
    // without an edit.
    const std::string untidy = std::string(48, 'a') + "    b";
    const std::string wordless = std::string(50, 'a') + "bc defghijk";
    const EditCase cases[] = {
        {"browsing every monster", none,
         [](HeadlessHost& h) {
             for (int i = 0; i < 131; ++i) h.AddExtended(kScanRight);
             h.AddExtended(kScanLeft);
         },
         none},
        {"a death text the split would tidy, only shown", [&](auto& r) { r[0].SetText(F::Death, untidy); },
         [](HeadlessHost&) {}, none},
        {"a death text the split would tidy, opened and left as shown",
         [&](auto& r) { r[0].SetText(F::Death, untidy); },
         [](HeadlessHost& h) {
             Downs(h, 6);
             h.AddKeys("\r\r\x1b");
         },
         none},
        {"length bytes above the maximum, shown and opened",
         [](auto& r) {
             // A field's offset is the place of its length byte, so the Name claims 61 characters
             // and the Death 230. Drawing and opening them must not write a corrected length back.
             r[0].bytes[F::Name.offset] = 61;
             r[0].bytes[F::Death.offset] = 230;
         },
         [](HeadlessHost& h) {
             h.AddKeys("\r\r");
             Downs(h, 6);
             h.AddKeys("\r\r\r");
         },
         none},
        {"strength typed", none,
         [](HeadlessHost& h) {
             Downs(h, 1);
             h.AddKeys("\r42\r");
         },
         [](auto& r) { r[0].SetNumber(F::Strength, 42); }},
        {"a number above the bound", none,
         [](HeadlessHost& h) {
             Downs(h, 4);
             // The upper bound is one below the 32-bit maximum, so typing the maximum gives
             // 2147483646.
             h.AddKeys("\r2147483647\r");
         },
         [](auto& r) { r[0].SetNumber(F::Experience, 2147483646); }},
        {"a letter typed into a number is refused", none,
         [](HeadlessHost& h) {
             Downs(h, 5);
             h.AddKeys("\r12x\r");
         },
         [](auto& r) { r[0].SetNumber(F::HitPoints, 12); }},
        {"a number takes ten characters", none,
         [](HeadlessHost& h) {
             Downs(h, 2);
             // The minus sign counts as one of the ten: "-123456789" is taken and "012" no longer
             // fits.
             h.AddKeys("\r-123456789012\r");
         },
         [](auto& r) { r[0].SetNumber(F::Gold, -123456789); }},
        {"the lowest number, cancelled, still clamped", none,
         [](HeadlessHost& h) {
             Downs(h, 2);
             // Esc ends the input, but the old value still passes through the bounds: INT32_MIN
             // comes out as -2147483647 and is saved as an edit.
             h.AddKeys("\r\x1b");
         },
         [](auto& r) { r[0].SetNumber(F::Gold, -2147483647); }},
        {"name typed on another monster", none,
         [](HeadlessHost& h) {
             h.AddExtended(kScanLeft);
             h.AddKeys("\r`2Bog Troll\r");
         },
         [](auto& r) { r[130].SetText(F::Name, "`2Bog Troll"); }},
        {"weapon cut to 60", none,
         [](HeadlessHost& h) {
             Downs(h, 3);
             h.AddKeys("\r" + std::string(70, 'w') + "\r");
         },
         [](auto& r) { r[0].SetText(F::Weapon, std::string(60, 'w')); }},
        {"death on one line", none,
         [](HeadlessHost& h) {
             h.AddExtended(kScanUp);
             h.AddKeys("\rIt dies.\rx\b\r");
         },
         [](auto& r) { r[0].SetText(F::Death, "It dies."); }},
        {"death on two lines", none,
         [](HeadlessHost& h) {
             h.AddExtended(kScanUp);
             h.AddKeys("\rIt\rdies.\r");
         },
         [](auto& r) { r[0].SetText(F::Death, "It dies."); }},
        {"a second line longer than 50 stays whole", [&](auto& r) { r[0].SetText(F::Death, wordless); },
         [](HeadlessHost& h) {
             h.AddExtended(kScanUp);
             h.AddKeys("\rOh\r\r");
         },
         [&](auto& r) { r[0].SetText(F::Death, "Oh " + wordless); }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        std::vector<EnemyRecord> before = ::Monsters();
        c.prepare(before);
        WriteMonsters(before);
        c.script(*host_);
        host_->AddKeys("\x1b");
        EXPECT_NO_THROW(RunEditor());
        std::vector<EnemyRecord> after = before;
        c.expect(after);
        EXPECT_EQ(Monsters(), FileOf(after, kTail));
    }
}

TEST_F(EnemyEditorScreen, ALongSecondDeathLineStaysInsideItsBox) {
    const std::string wordless = std::string(60, 'a') + " " + std::string(39, 'b');
    auto expectBox = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Text(67, 15, 1), "\xBA") << "the frame";
        EXPECT_EQ(host_->AttrAt(68, 15), 0x08) << "the shadow";
        EXPECT_EQ(Text(13, 16, 3), "\xC0\xCD\xCD") << "the row below";
    };
    for (const bool editing : {false, true}) {
        Start();
        std::vector<EnemyRecord> records = ::Monsters();
        records[0].SetText(F::Death, wordless);
        WriteMonsters(records);
        if (editing) {
            host_->AddExtended(kScanUp);
            host_->AddKeys("\r\r");
            host_->AddExtended(kScanEnd);
        }
        RunUntilScriptEnds();
        expectBox(editing ? "editing, at the end of the line" : "shown");
        if (editing) {
            // The field scrolls: the end of the text and the cursor's cell.
            EXPECT_EQ(Text(15, 15, 52), std::string(11, 'a') + " " + std::string(39, 'b') + "\xB1");
        } else {
            EXPECT_EQ(Text(15, 15, 52), std::string(52, 'a'));
        }
    }
    Start();
    std::vector<EnemyRecord> records = ::Monsters();
    records[0].SetText(F::Death, wordless);
    WriteMonsters(records);
    host_->AddExtended(kScanRight);
    RunUntilScriptEnds();
    expectBox("the next monster");
    EXPECT_EQ(Text(15, 15, 52), std::string(52, ' '));
}

// The number on screen of the first monster with the largest strength.
std::string Strongest() {
    const std::vector<EnemyRecord> records = ::Monsters();
    size_t best = 0;
    for (size_t i = 1; i < records.size(); ++i)
        if (records[i].Number(F::Strength) > records[best].Number(F::Strength)) best = i;
    return "(" + std::to_string(best + 1) + "/131)";
}

TEST_F(EnemyEditorScreen, F2F3AndTheListFindAMonster) {
    // Scan codes 0x3C to 0x3E are F2 to F4. "d d" is found in "`4Red `%Dragon" once codes and case
    // are ignored. Sorted by name, "Monster 10" comes first, as monster 1 is "Red Dragon"; a
    // second n reverses the order and brings monster 1 to the top.
    const struct {
        const char* name;
        std::function<void(HeadlessHost&)> keys;
        std::string number;
    } cases[] = {
        {"F2 and a number", [](HeadlessHost& h) { h.AddExtended(0x3C), h.AddKeys("100\r"); }, "(100/131)"},
        {"F2 past the last", [](HeadlessHost& h) { h.AddExtended(0x3C), h.AddKeys("500\r"); }, "(131/131)"},
        {"F3 and a name, its codes ignored", [](HeadlessHost& h) { h.AddExtended(0x3D), h.AddKeys("d d\r"); },
         "(1/131)"},
        {"F3 from the current monster", [](HeadlessHost& h) { h.AddExtended(0x3D), h.AddKeys("monster 12\r"); },
         "(12/131)"},
        {"F3 again: the one after",
         [](HeadlessHost& h) {
             // The empty second input repeats the last search from after monster 12, and the next
             // name that holds "monster 12" is "Monster 120".
             h.AddExtended(0x3D), h.AddKeys("monster 12\r");
             h.AddExtended(0x3D), h.AddKeys("\r");
         },
         "(120/131)"},
        {"F4, sorted by strength, the strongest opened", [](HeadlessHost& h) { h.AddExtended(0x3E), h.AddKeys("s\r"); },
         Strongest()},
        {"F4, sorted by name, A to Z", [](HeadlessHost& h) { h.AddExtended(0x3E), h.AddKeys("n\r"); }, "(10/131)"},
        {"F4, sorted by name the other way round", [](HeadlessHost& h) { h.AddExtended(0x3E), h.AddKeys("nn\r"); },
         "(1/131)"},
        {"F4 and Esc", [](HeadlessHost& h) { h.AddExtended(0x3E), h.AddExtended(kScanDown), h.AddKeys("\x1b"); },
         "(1/131)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WriteMonsters(::Monsters());
        c.keys(*host_);
        RunUntilScriptEnds();
        EXPECT_EQ(Text(67, 8, c.number.size()), c.number);
    }
    Start();
    WriteMonsters(::Monsters());
    host_->AddExtended(0x3E);
    RunUntilScriptEnds();
    EXPECT_EQ(Text(3, 2, 8), "Pos Name");
    // The number columns are ten wide: 1,234,567 fits with its separators, 2147483647 fits without
    // them, and -2147483648 has eleven characters even then, so it is starred.
    EXPECT_EQ(Text(37, 2, 10), "  Strength");
    EXPECT_EQ(Text(3, 3, 14), "  1 Red Dragon");
    EXPECT_EQ(host_->AttrAt(7, 3), 0x04);
    // A number too long for its column is starred, never cut.
    EXPECT_EQ(Text(37, 3, 43), " 1,234,567 ********** 2147483647     -1,500");
    EXPECT_EQ(Text(12, 25, 1), "\xCD");
    Start();
    WriteMonsters(::Monsters());
    RunUntilScriptEnds();
    EXPECT_EQ(Text(52, 24, 18), "\xB4 F1 - More Keys \xC3");
}

TEST_F(EnemyEditorScreen, BoxesAndListsLeaveNothingBehind) {
    // Returns the 25 rows of text as one string. No attributes are read, so the runs below compare
    // characters and not colours.
    auto screen = [&](const std::function<void(HeadlessHost&)>& keys) {
        Start();
        WriteMonsters(::Monsters());
        keys(*host_);
        RunUntilScriptEnds();
        std::string all;
        for (int row = 1; row <= 25; ++row) all += host_->RowText(row) + "\n";
        return all;
    };
    const std::string plain = screen([](HeadlessHost&) {});
    EXPECT_EQ(screen([](HeadlessHost& h) { h.AddExtended(0x3E), h.AddKeys("\x1b"); }), plain) << "the list";
    EXPECT_EQ(screen([](HeadlessHost& h) { h.AddExtended(0x3D), h.AddKeys("zzz\r "); }), plain) << "no match";
    EXPECT_EQ(screen([](HeadlessHost& h) { h.AddExtended(0x3C), h.AddKeys("\x1b"); }), plain) << "the number box";
    EXPECT_EQ(screen([](HeadlessHost& h) { h.AddExtended(0x3B), h.AddKeys(" "); }), plain) << "the keys";
}

TEST_F(EnemyEditorScreen, AFileChangedMeanwhileIsMergedMonsterByMonster) {
    // `edited` is what this editor makes of the file, `other` and `clash` are what is written
    // meanwhile, and `both` is the merge. `clash` touches monster 1 as the editor does, so
    // somebody has to choose.
    std::vector<EnemyRecord> edited = ::Monsters();
    edited[0].SetNumber(F::Strength, 42);
    std::vector<EnemyRecord> other = ::Monsters();
    other[5].SetText(F::Name, "Changed Meanwhile");
    std::vector<EnemyRecord> both = other;
    both[0].SetNumber(F::Strength, 42);
    std::vector<EnemyRecord> clash = ::Monsters();
    clash[0].SetNumber(F::Strength, 7);
    const struct {
        const char* name;
        std::vector<EnemyRecord> game;
        const char* answers;
        std::vector<EnemyRecord> saved;
    } cases[] = {
        {"another monster: both kept", other, "", both},
        {"the same monster: mine", clash, "xA", edited},
        {"the same monster: the game's", clash, "g", clash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WriteMonsters(::Monsters());
        Downs(*host_, 1);
        host_->AddKeys("\r42\r");
        // Runs in its place in the script, between the edit and the Esc: the editor has loaded the
        // old file by then and meets the change when it saves.
        host_->AddAction([&] { WriteMonsters(c.game); });
        host_->AddKeys("\x1b");
        host_->AddKeys(c.answers);
        EXPECT_NO_THROW(RunEditor());
        if (*c.answers != '\0') {
            EXPECT_EQ(Text(11, 8, 20), "\xDA\xB4 Changed By Both \xC3");
        }
        EXPECT_EQ(Monsters(), FileOf(c.saved, kTail));
    }
}

TEST_F(EnemyEditorScreen, AFileOfAnotherLengthIsWrittenOverOnlyWhenTheSysopSaysSo) {
    for (const char* answers : {"xW", "k"}) {
        SCOPED_TRACE(answers);
        Start();
        WriteMonsters(::Monsters());
        Downs(*host_, 1);
        host_->AddKeys("\r42\r");
        // The same monsters without the four bytes of kTail: no monster differs, but the length
        // does, and that is enough for the question.
        host_->AddAction([&] { dir_.Write("LENEMY.DAT", FileOf(::Monsters(), {})); });
        host_->AddKeys("\x1b");
        host_->AddKeys(answers);  // any key but W or K is no answer
        EXPECT_NO_THROW(RunEditor());
        EXPECT_EQ(Text(19, 10, 18), "LENEMY.DAT was cha");
        std::vector<EnemyRecord> edited = ::Monsters();
        edited[0].SetNumber(F::Strength, 42);
        // W writes the file with the tail read at the start, K leaves the shorter one alone. For
        // "k", answers[1] is the string's closing zero.
        EXPECT_EQ(Monsters(), answers[1] == 'W' ? FileOf(edited, kTail) : FileOf(::Monsters(), {}));
    }
}

TEST_F(EnemyEditorScreen, PointerSelectsByRowAndAFreshPressEditsOnce) {
    Start(25, 3);
    WriteMonsters(::Monsters());
    // Row 6 is field 5, one less than the row. The last argument holds the buttons: moving with 0
    // selects, while going from 0 to pressed also opens the field for the keys that follow.
    host_->AddPointer(30, 6, 0);  // Experience
    host_->AddPointer(30, 3, 1);  // Strength, pressed
    host_->AddKeys("77\r");
    host_->AddPointer(30, 3, 1);   // still held: no second edit
    host_->AddPointer(30, 20, 0);  // held to row 8 by the limits: Death
    host_->AddPointer(30, 20, 4);
    host_->AddKeys("It\r\x1b\x1b");  // line 1 typed, line 2 kept
    RunEditor();
    std::vector<EnemyRecord> expected = ::Monsters();
    expected[0].SetNumber(F::Strength, 77);
    expected[0].SetText(F::Death, "It shakes with it, then lies still.");
    EXPECT_EQ(Monsters(), FileOf(expected, kTail));
    EXPECT_EQ(Console::MouseHw().Y(), 16) << "back on the main menu's line 2";
    EXPECT_EQ(Console::MouseHw().X(), 8);
}

TEST_F(EnemyEditorScreen, TheButtonHeldFromTheMenuIsNoClickInside) {
    Start(25, 3);
    WriteMonsters(::Monsters());
    host_->AddPointer(30, 3, 1);  // the menu's click, still held as the editor opens
    // Takes in the pressed state before the editor starts, so that the same state reported inside
    // is a button still held and not a fresh press on Strength.
    Mouse::Poll();
    host_->AddPointer(30, 3, 1);
    host_->AddPointer(30, 3, 0);
    host_->AddKeys("\x1b");
    EXPECT_NO_THROW(RunEditor());
    EXPECT_EQ(Monsters(), FileOf(::Monsters(), kTail));
}

TEST_F(EnemyEditorScreen, AReadOnlyFileIsNotOpenedForEdits) {
    Start();
    WriteMonsters(::Monsters());
    // Has to follow the writing of the file: these rights replace the earlier ones and leave none
    // for writing.
    std::filesystem::permissions(dir_.File("LENEMY.DAT"), std::filesystem::perms::owner_read);
    host_->AddKeys("x");
    RunEditor();
    EXPECT_EQ(Text(28, 11, 24), "LENEMY.DAT is read-only,");
    EXPECT_EQ(host_->ScriptLeft(), 0u);
    EXPECT_EQ(Monsters(), FileOf(::Monsters(), kTail));
}

TEST_F(EnemyEditorScreen, MissingFileShowsABoxAndCreatesNothing) {
    Start(25, 3);
    host_->AddExtended(kScanDown);  // one key, both halves taken
    RunEditor();
    EXPECT_EQ(Text(10, 10, 10), "\xDA\xB4 Error \xC3");
    EXPECT_EQ(host_->AttrAt(10, 10), 0x5D);
    EXPECT_EQ(Text(23, 11, 35), "Must have LENEMY.DAT in current dir");
    EXPECT_EQ(Text(33, 12, 14), "Press any key.");
    EXPECT_EQ(host_->AttrAt(23, 11), 0x5F);
    // An extended key is a zero followed by a scan code. Had the box taken the first half alone,
    // the second would still be waiting here and pass for a key of its own.
    EXPECT_FALSE(Console::Keys().HasKey());
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{});
}

}  // namespace
