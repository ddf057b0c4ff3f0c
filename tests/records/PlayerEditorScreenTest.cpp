// The player editor on the headless host: scripted keys and pointer, a
// temporary LORD directory, and the file and cells checked afterwards.
#include "records/RecordEditor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "console/KeyCodes.h"
#include "console/Mouse.h"
#include "console/Startup.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "files/LordDirectory.h"
#include "formats/players/PlayerFile.h"
#include "records/PlayerLayout.h"
#include "records/PlayerOnly.h"
#include "tests/support/HeldLock.h"
#include "tests/support/PatternRecords.h"
#include "tests/support/ToolScreenTest.h"
#include "text/TextHelpers.h"
#include "widgets/NameSearch.h"

namespace {

namespace F = PlayerFields;

// Values picked for how they are shown and limited: hit points below their maximum, a negative
// bank balance, a level above the bound of 12, no class, and a spouse. MarriedTo counts records
// from 0, so 1 is the second player in the file.
PlayerRecord Bob() {
    PlayerRecord r = PatternPlayer("`%Bob", 3);
    r.SetText(F::RealName, "john smith");
    r.SetNumber(F::HitPoints, 3);
    r.SetNumber(F::HpMax, 50);
    r.SetNumber(F::BankGold, -1500);
    r.SetNumber(F::SeenMaster, 1);
    r.SetNumber(F::Level, 20);
    r.SetNumber(F::Class, 0);
    r.SetNumber(F::MarriedTo, 1);
    r.SetNumber(F::MagicSkill, 45);
    return r;
}

PlayerRecord Ann() {
    PlayerRecord r = PatternPlayer("Ann", 9);
    r.SetText(F::RealName, "ann lee");
    r.SetNumber(F::MarriedTo, -1);
    return r;
}

// What saving writes for a record the editor has shown: its Real Name in capitals.
PlayerRecord Shown(PlayerRecord r) {
    std::string name = r.Text(F::RealName);
    // std::toupper is undefined for negative values other than EOF, and a character above 0x7F can
    // be negative as a plain char, hence the cast to unsigned char first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r.SetText(F::RealName, name);
    return r;
}

class PlayerEditorScreen : public ToolScreenTest {
protected:
    void Start(int rows = 25, int mouseButtons = 0) {
        StartConsole(rows, mouseButtons);
        StartMouse(mouseButtons);
    }
    void WritePlayers(const std::vector<PlayerRecord>& records) { dir_.Write("PLAYER.DAT", FileOf(records)); }
    std::vector<uint8_t> Players() const { return dir_.Read("PLAYER.DAT"); }
    void RunEditor() const { RunTool<RecordEditor>(kPlayerLayout); }
    void RunUntilScriptEnds() const { RunToolUntilScriptEnds<RecordEditor>(kPlayerLayout); }
};

TEST_F(PlayerEditorScreen, ShowsTheFramesLabelsAndEveryValueForm) {
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        Start(rows);
        WritePlayers({Bob(), Ann()});
        RunUntilScriptEnds();
        EXPECT_EQ(Text(1, 1, 18), "\xDA\xB4 Player Editor \xC3");
        EXPECT_EQ(host_->AttrAt(3, 1), 0x7F);
        EXPECT_EQ(host_->AttrAt(1, 1), 0x3B);
        // The box of keys hangs on the bottom edge, so its rows are counted back from the screen
        // height: its title is on row 22 of 25 or 47 of 50.
        EXPECT_EQ(Text(2, rows - 3, 37), "\xB4 Miscellaneous Keys And Their Uses \xC3");
        EXPECT_EQ(Text(3, rows - 1, 77),
                  "*    : New Day     Del  : Delete      +    : Next User   -    : Previous User");
        EXPECT_EQ(Text(1, rows, 3), "\xC0\xCD\xCD");
        EXPECT_EQ(Text(80, rows, 1), "\xD9");
        // Field 1 is marked; the others stand in the column colours.
        EXPECT_EQ(Text(2, 2, 15), " Handle      : ");
        EXPECT_EQ(host_->AttrAt(2, 2), 0x1F);
        EXPECT_EQ(host_->AttrAt(2, 3), 0x3F);
        EXPECT_EQ(Text(40, 20, 15), " Play Kills  : ");

        // How a value looks is not how it is stored: "john smith" is shown with capital initials,
        // SeenMaster 1 as "Nah.", class 0 as blanks, MarriedTo 1 as the second record's Handle and
        // a MagicSkill of 45 as "Mastered". Level 20 is shown as it stands, since the bound
        // applies when the field is opened.
        const struct {
            int x, y;
            std::string shown;
        } values[] = {
            {18, 2, "Bob"}, {18, 3, "John Smith"}, {18, 4, "3"},    {18, 8, "Nah."},      {18, 11, "$-1,500.00"},
            {18, 18, "20"}, {56, 9, "   "},        {56, 11, "Ann"}, {56, 15, "Mastered"},
        };
        for (const auto& v : values) EXPECT_EQ(Text(v.x, v.y, v.shown.size()), v.shown) << v.x << "," << v.y;
        EXPECT_EQ(host_->AttrAt(18, 2), 0x0F) << "the Handle's own colour code";
        EXPECT_EQ(host_->AttrAt(17, 2), 0x07) << "the dark strip";
        EXPECT_EQ(host_->AttrAt(18, 3), 0x3B);
    }
}

void Downs(HeadlessHost& h, int n) {
    for (int i = 0; i < n; ++i) h.AddExtended(kScanDown);
}

TEST_F(PlayerEditorScreen, AHandleWithoutCodesStandsInTheStripsColours) {
    Start();
    PlayerRecord pete = Ann();
    pete.SetText(F::Handle, "Plain Pete");
    // Record 1, counted from 0, is Ann, so her name appears in the spouse's field.
    pete.SetNumber(F::MarriedTo, 1);
    WritePlayers({pete, Ann()});
    RunUntilScriptEnds();
    EXPECT_EQ(Text(18, 2, 10), "Plain Pete");
    for (int x = 18; x <= 27; ++x) EXPECT_EQ(host_->AttrAt(x, 2), 0x07) << x;
    // A spouse starts in the values' colours.
    EXPECT_EQ(Text(56, 11, 3), "Ann");
    EXPECT_EQ(host_->AttrAt(56, 11), 0x3B);
}

// The input's room follows the upper bound's text: the value in 15 on 1,
// the free cells as 0xB1 in 7 on 1, then the blanks it cleared in 11 on 3.
TEST_F(PlayerEditorScreen, ANumberInputHasTheRoomOfItsUpperBound) {
    // The number of 0xB1 cells plus the length of the value gives the room. Gems 7 is one
    // character and four free cells, room for five; hit points are bounded by HP Max 50, so "3"
    // has one free cell. The blank at the end proves that the input stops there.
    const struct {
        const char* field;
        int downs;
        bool right;
        int x, y;
        const char* cells;
    } cases[] = {
        {"Hit Points, HP Max 50", 2, false, 18, 4, "3\xB1 "},
        {"HP Max", 3, false, 18, 5, "50\xB1\xB1\xB1 "},
        {"Bank Gold", 9, false, 18, 11, "-1500\xB1\xB1\xB1\xB1\xB1 "},
        {"Gems", 2, true, 56, 4, "7\xB1\xB1\xB1\xB1 "},
        {"Experience", 3, true, 56, 5, "1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Start();
        PlayerRecord bob = Bob();
        bob.SetNumber(F::Gems, 7);
        bob.SetNumber(F::Experience, 1);
        WritePlayers({bob, Ann()});
        Downs(*host_, c.downs);
        if (c.right) host_->AddExtended(kScanRight);
        host_->AddKeys("\r");
        RunUntilScriptEnds();
        const std::string cells = c.cells;
        EXPECT_EQ(Text(c.x, c.y, cells.size()), cells);
        // The index of the first free cell equals the length of the value. For "-1500" it is 5, so
        // column 18 + 5 = 23 is checked for the free cells' colour and column 28 for the blank
        // after the input.
        const size_t digits = cells.find('\xB1');
        EXPECT_EQ(host_->AttrAt(c.x, c.y), 0x1F);
        EXPECT_EQ(host_->AttrAt(c.x + static_cast<int>(digits), c.y), 0x17);
        EXPECT_EQ(host_->AttrAt(c.x + static_cast<int>(cells.size()) - 1, c.y), 0x3B);
    }
}

PlayerRecord WithGold(PlayerRecord r, int32_t gold) {
    r.SetNumber(F::PocketGold, gold);
    return r;
}

TEST_F(PlayerEditorScreen, AFileChangedByTheGameMeanwhileIsMergedPlayerByPlayer) {
    // A third player who joins while the editor is open. The file grows by one record, and the
    // merge has to keep it although the editor never loaded it.
    const PlayerRecord newcomer = PatternPlayer("Newcomer", 5);
    const struct {
        const char* name;
        std::vector<PlayerRecord> game;  // written while the editor is open
        const char* keys;                // edits before Esc
        const char* answers;             // to the box after Esc
        std::vector<PlayerRecord> saved;
    } cases[] = {
        {"a browse writes nothing", {WithGold(Bob(), 55555), Ann()}, "+", "", {WithGold(Bob(), 55555), Ann()}},
        {"each changed another player",
         {Bob(), WithGold(Ann(), 9), newcomer},
         "*",
         "",
         {[] {
              // A record edited by the editor has also been shown by it, so the expected one gets
              // its Real Name in capitals first. NewDay is the program's own function: this test
              // checks where its result is saved, not what it changes.
              PlayerRecord b = Shown(Bob());
              NewDay(b.bytes);
              return b;
          }(),
          WithGold(Ann(), 9), newcomer}},
        {"both changed Bob: mine",
         {WithGold(Bob(), 1), Ann()},
         "*",
         "xm",
         {[] {
              PlayerRecord b = Shown(Bob());
              NewDay(b.bytes);
              return b;
          }(),
          Ann()}},
        {"both changed Bob: the game's", {WithGold(Bob(), 1), Ann()}, "*", "k", {WithGold(Bob(), 1), Ann()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WritePlayers({Bob(), Ann()});
        // Placed first in the script, so the file changes after the editor has loaded it and
        // before the first key is handled.
        host_->AddAction([&] { dir_.Write("PLAYER.DAT", FileOf(c.game)); });  // a player logs in
        host_->AddKeys(c.keys);
        host_->AddKey(kKeyEsc);
        host_->AddKeys(c.answers);  // any key but the four is no answer
        RunEditor();
        if (*c.answers != '\0') {
            EXPECT_EQ(Text(22, 10, 36), "and both of you changed this record:");
            EXPECT_EQ(Text(39, 11, 3), "Bob") << "named without its colour code";
        }
        EXPECT_EQ(Players(), FileOf(c.saved));
    }
}

TEST_F(PlayerEditorScreen, AFileTheGameCutShortIsWrittenOverOnlyWhenTheSysopSaysSo) {
    // Bob's record is missing, so Ann now stands in his place and records can no longer be matched
    // by position. That is why the editor asks about the whole file here and not about one player.
    const std::vector<uint8_t> game = FileOf({Ann()});
    for (const char* answers : {"w", "xK", "\rK"}) {
        SCOPED_TRACE(answers);
        Start();
        WritePlayers({Bob(), Ann()});
        host_->AddAction([&] { dir_.Write("PLAYER.DAT", game); });
        host_->AddKeys("*");
        host_->AddKey(kKeyEsc);
        host_->AddKeys(answers);  // any key but W, K or B is no answer, Enter too
        RunEditor();
        EXPECT_EQ(Text(19, 10, 42), "PLAYER.DAT was changed by another program,");
        EXPECT_EQ(Text(18, 14, 44), "K  Keep it as it is now: your edits are lost");
        PlayerRecord bob = Shown(Bob());
        NewDay(bob.bytes);
        // W puts back both records. Ann was not shown in this run, so her Real Name keeps its
        // small letters. After K the file is byte for byte what the game left.
        EXPECT_EQ(Players(), answers[0] == 'w' ? FileOf({bob, Ann()}) : game);
    }
}

TEST_F(PlayerEditorScreen, EscInTheChangedFileBoxGoesBackToTheEditorWithTheEditsKept) {
    Start();
    WritePlayers({Bob(), Ann()});
    host_->AddAction([&] { dir_.Write("PLAYER.DAT", FileOf({Ann()})); });
    host_->AddKeys("*");
    host_->AddKey(kKeyEsc);
    // The first Esc tries to leave and brings up the box, this one closes it. The editor still
    // holds Bob's new day, the next keys give Ann hers, and the Esc after them brings the box up
    // again for the W.
    host_->AddKey(kKeyEsc);  // in the box: back to the editor
    host_->AddKeys("+*");    // Ann's new day too
    host_->AddKey(kKeyEsc);
    host_->AddKeys("w");
    RunEditor();
    PlayerRecord bob = Shown(Bob());
    PlayerRecord ann = Shown(Ann());
    NewDay(bob.bytes);
    NewDay(ann.bytes);
    EXPECT_EQ(Players(), FileOf({bob, ann}));
}

// annShown tells whether the script ever moves to Ann. A saved record has its Real Name in
// capitals if it was on screen, so the expected file depends on it.
struct EditCase {
    const char* name;
    std::function<void(HeadlessHost&)> script;  // Esc to leave is added
    std::function<void(PlayerRecord& bob, PlayerRecord& ann)> expect;
    bool annShown = false;
};

TEST_F(PlayerEditorScreen, KeysEditTheRecordAndLeavingSavesIt) {
    const EditCase cases[] = {
        {"nothing but the Real Name in capitals", [](HeadlessHost&) {}, [](PlayerRecord&, PlayerRecord&) {}},
        {"handle typed", [](HeadlessHost& h) { h.AddKeys("\rZed\r"); },
         [](PlayerRecord& b, PlayerRecord&) { b.SetText(F::Handle, "Zed"); }},
        {"hit points limited to HP Max's two digits",
         [](HeadlessHost& h) {
             // HP Max is 50, so the input has room for two characters: "99" is taken from "999"
             // and then limited to 50.
             Downs(h, 2);
             h.AddKeys("\r999\r");
         },
         [](PlayerRecord& b, PlayerRecord&) { b.SetNumber(F::HitPoints, 50); }},
        {"HP Max takes five characters, a minus sign among them",
         [](HeadlessHost& h) {
             // Room for five with the sign included: "-3200" is taken and the last 0 is refused.
             Downs(h, 3);
             h.AddKeys("\r-32000\r");
         },
         [](PlayerRecord& b, PlayerRecord&) { b.SetNumber(F::HpMax, -3200); }},
        {"a control character typed into a number is refused",
         [](HeadlessHost& h) {
             Downs(h, 2);
             // The string is in two parts because a hex escape takes in the hex digits that
             // follow: "\x157" would be one escape and not 0x15 with a 7 after it.
             h.AddKeys(
                 "\r\x15"
                 "7\r");
         },
         [](PlayerRecord& b, PlayerRecord&) { b.SetNumber(F::HitPoints, 7); }},
        {"bank gold outside 32 bits is 0",
         [](HeadlessHost& h) {
             // Ten digits fit the input's room, but 9999999999 does not fit 32 bits, and the
             // result is 0 and not the bound.
             Downs(h, 9);
             h.AddKeys("\r9999999999\r");
         },
         [](PlayerRecord& b, PlayerRecord&) { b.SetNumber(F::BankGold, 0); }},
        {"Esc in the field still clamps",
         [](HeadlessHost& h) {
             // Field 17 is the Level, 20 in the record. Opening it and pressing Esc still brings
             // it down to 12.
             Downs(h, 16);
             h.AddKeys("\r\x1b");
         },
         [](PlayerRecord& b, PlayerRecord&) { b.SetNumber(F::Level, 12); }},
        {"yes/no toggles",
         [](HeadlessHost& h) {
             // Enter switches the value without an input: SeenMaster goes from 1 to 5.
             Downs(h, 6);
             h.AddKeys("\r");
         },
         [](PlayerRecord& b, PlayerRecord&) { b.SetNumber(F::SeenMaster, 5); }},
        {"class steps",
         [](HeadlessHost& h) {
             // Right goes to the other column on the same row, where the Class stands. Two Enters
             // step it from 0 over 1 to 2.
             Downs(h, 7);
             h.AddExtended(kScanRight);
             h.AddKeys("\r\r");
         },
         [](PlayerRecord& b, PlayerRecord&) { b.SetNumber(F::Class, 2); }},
        {"new day", [](HeadlessHost& h) { h.AddKeys("*"); }, [](PlayerRecord& b, PlayerRecord&) { NewDay(b.bytes); }},
        {"delete refused",
         [](HeadlessHost& h) {
             // Two refusals in a row, by n and by an arrow key. Both halves of the arrow belong to
             // the box; the editor must be left in a state where the added Esc leaves it.
             h.AddExtended(kScanDel);
             h.AddKeys("n");
             h.AddExtended(kScanDel);
             h.AddExtended(kScanUp);
         },
         [](PlayerRecord&, PlayerRecord&) {}},
        // "Confirm Delete (y/N)": Enter and Esc are No, as n is.
        {"delete refused with Enter",
         [](HeadlessHost& h) {
             h.AddExtended(kScanDel);
             h.AddKey(kKeyEnter);
         },
         [](PlayerRecord&, PlayerRecord&) {}},
        {"delete refused with Esc",
         [](HeadlessHost& h) {
             h.AddExtended(kScanDel);
             h.AddKey(kKeyEsc);
         },
         [](PlayerRecord&, PlayerRecord&) {}},
        {"delete confirmed",
         [](HeadlessHost& h) {
             // The expected file still holds two records: Bob's stays in its place, marked as
             // deleted.
             h.AddExtended(kScanDel);
             h.AddKeys("Y");
         },
         [](PlayerRecord& b, PlayerRecord&) { b.MarkDeleted(); }},
        {"next player, edited, and back round", [](HeadlessHost& h) { h.AddKeys("+\rAnnie\r+-"); },
         [](PlayerRecord&, PlayerRecord& a) { a.SetText(F::Handle, "Annie"); }, true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WritePlayers({Bob(), Ann()});
        c.script(*host_);
        host_->AddKeys("\x1b");
        EXPECT_NO_THROW(RunEditor());
        PlayerRecord bob = Shown(Bob()), ann = c.annShown ? Shown(Ann()) : Ann();
        c.expect(bob, ann);
        // Real Names put in capitals alone are no edit: then nothing is written.
        const bool edited = bob.bytes != Shown(Bob()).bytes || ann.bytes != (c.annShown ? Shown(Ann()) : Ann()).bytes;
        // When the expected records differ from the shown ones by nothing, the file must be the
        // original, small letters included. With a real edit the capitals are saved along with it.
        EXPECT_EQ(Players(), edited ? FileOf({bob, ann}) : FileOf({Bob(), Ann()}));
    }
}

PlayerRecord Playing(PlayerRecord record) {
    record.SetNumber(F::OnNow, 1);
    return record;
}

// A delete moves every later player's position and a save that drops
// deleted records moves their places: neither while the game is played.
TEST_F(PlayerEditorScreen, NoPlayerIsDeletedOrMovedWhileTheGameIsPlayed) {
    // A Handle of "X" is what marks a record as deleted.
    PlayerRecord gone = PatternPlayer("X", 5);
    // D goes ahead in spite of the marks, first at the delete and again at the save; B goes back
    // to the editor and L leaves without saving. The key strings are split after \x1b because d
    // and b are hex digits and would be read as part of the escape.
    const struct {
        const char* name;
        std::vector<PlayerRecord> file;
        const char* keys;  // after Del on Bob
        std::vector<PlayerRecord> after;
    } cases[] = {
        {"the box waits: Y is no answer there, Enter is back",
         {Bob(), Playing(Ann())},
         "Y\r\x1b",
         {Bob(), Playing(Ann())}},
        {"the box waits: Esc", {Bob(), Playing(Ann())}, "Y\x1b\x1b", {Bob(), Playing(Ann())}},
        {"a game that is down: D, then D again at the save",
         {Bob(), Playing(Ann())},
         "dY\x1b"
         "d",
         {[] {
              PlayerRecord b = Shown(Bob());
              b.MarkDeleted();
              return b;
          }(),
          Playing(Ann())}},
        {"back at the save, then leave without saving",
         {Bob(), Playing(Ann())},
         "dY\x1b"
         "b\x1b"
         "l",
         {Bob(), Playing(Ann())}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WritePlayers(c.file);
        host_->AddExtended(kScanDel);
        host_->AddKeys(c.keys);
        EXPECT_NO_THROW(RunEditor());
        EXPECT_EQ(Players(), FileOf(c.after));
    }

    // The box names who is in the game.
    Start();
    WritePlayers({Bob(), Playing(Ann())});
    host_->AddExtended(kScanDel);
    RunUntilScriptEnds();
    // The rows are joined so that the texts can be searched for anywhere on the screen, without
    // fixing the box's place.
    std::string screen;
    for (int row = 1; row <= 25; ++row) screen += host_->RowText(row) + "\n";
    EXPECT_NE(screen.find("Playing Now"), std::string::npos) << screen;
    EXPECT_NE(screen.find("In the game now: Ann"), std::string::npos) << screen;

    // A record deleted before stays where it is while someone plays; the edit is saved.
    Start();
    // The deleted record lies between the two players. Dropping it at the save would move Ann from
    // the third place to the second while she is playing, so it has to stay.
    WritePlayers({Bob(), gone, Playing(Ann())});
    host_->AddKeys("\rZed\r\x1b");
    EXPECT_NO_THROW(RunEditor());
    PlayerRecord zed = Shown(Bob());
    zed.SetText(F::Handle, "Zed");
    EXPECT_EQ(Players(), FileOf({zed, gone, Playing(Ann())}));
}

// A lock is a game still running: no D to go ahead, whatever the marks.
TEST_F(PlayerEditorScreen, ALockOnTheFileRefusesADeleteOutright) {
    Start();
    WritePlayers({Bob(), Ann()});
    // Taken after the file is written and held until the test ends, which covers the editor's
    // whole run. Without the lock the keys below could delete Bob, hence the ASSERT.
    const HeldLock lock(dir_ / "PLAYER.DAT");
    ASSERT_TRUE(lock.Held());
    host_->AddExtended(kScanDel);
    // Neither d nor Y is an answer here. Enter closes the box and Esc leaves the editor, with
    // nothing changed.
    host_->AddKeys("dY\r\x1b");
    EXPECT_NO_THROW(RunEditor());
    EXPECT_EQ(Players(), FileOf({Bob(), Ann()}));
}

TEST_F(PlayerEditorScreen, PointerSelectsByRowAndAClickEditsOnce) {
    Start(25, 3);
    WritePlayers({Bob(), Ann()});
    // Field numbers run down the left column and on into the right one. Row 10 on the left is
    // field 9; with 20 fields on the left, row 5 on the right is field 20 + 4 = 24.
    host_->AddPointer(5, 10, 0);  // field 9
    host_->AddPointer(45, 5, 1);  // field 24, pressed: edits Experience
    host_->AddKeys("77\r");
    host_->AddPointer(45, 5, 1);  // still held: no second edit
    host_->AddPointer(45, 5, 0);
    host_->AddKeys("\x1b");
    RunEditor();
    PlayerRecord bob = Shown(Bob());
    bob.SetNumber(F::Experience, 77);
    EXPECT_EQ(Players(), FileOf({bob, Ann()}));
}

TEST_F(PlayerEditorScreen, ALongRealNameNeverCoversTheOtherColumn) {
    const std::string name = "abcdefghij abcdefghij abcdefghij abcdefghij klm";  // 47 characters
    PlayerRecord bob = Bob();
    bob.SetText(F::RealName, name);
    const std::string label = " Staying Inn : ";

    Start();
    WritePlayers({bob, Ann()});
    RunUntilScriptEnds();
    // The value has the 22 cells from column 18 to 39, since the other column's labels begin at
    // 40. Two words of ten letters with their blanks fill them exactly.
    EXPECT_EQ(Text(18, 3, 22), "Abcdefghij Abcdefghij ");
    EXPECT_EQ(Text(40, 3, 15), label);

    // While editing, the field scrolls within the same cells; the whole text is kept.
    Start();
    WritePlayers({bob, Ann()});
    host_->AddExtended(kScanDown);
    host_->AddKeys("\r");
    // With "NO" added the text has 49 characters. The last 21 of them, "GHIJ ABCDEFGHIJ KLMNO",
    // and the cursor's cell make up the 22 cells. The letters are capitals because the editor has
    // already put the Real Name so.
    host_->AddExtended(0x4F);  // End
    host_->AddKeys("NO");
    RunUntilScriptEnds();
    EXPECT_EQ(Text(40, 3, 15), label);
    EXPECT_EQ(Text(18, 3, 22), "GHIJ ABCDEFGHIJ KLMNO\xB1");

    // The same edit again, now accepted and saved: the file has to hold all 49 characters and not
    // the part that was visible.
    Start();
    WritePlayers({bob, Ann()});
    host_->AddExtended(kScanDown);
    host_->AddKeys("\r");
    host_->AddExtended(0x4F);
    host_->AddKeys("NO\r\x1b");
    RunEditor();
    PlayerRecord saved = Shown(bob);
    saved.SetText(F::RealName, UpperText(name) + "NO");
    EXPECT_EQ(Players(), FileOf({saved, Ann()}));
}

TEST_F(PlayerEditorScreen, TheButtonHeldFromTheMenuIsNoClickInside) {
    Start(25, 3);
    WritePlayers({Bob(), Ann()});
    host_->AddPointer(45, 5, 1);  // the menu's click, still held as the editor opens
    // The press is taken in before the editor opens, so the report that follows is a button still
    // held and does not open Experience.
    Mouse::Poll();
    host_->AddPointer(45, 5, 1);
    host_->AddPointer(45, 5, 0);
    host_->AddKeys("\x1b");
    EXPECT_NO_THROW(RunEditor());
    EXPECT_EQ(Players(), FileOf({Bob(), Ann()})) << "no click, no edit, nothing written";
}

TEST_F(PlayerEditorScreen, NothingToEditShowsABoxAndLeavesTheFileAlone) {
    const struct {
        const char* name;
        bool present;
        std::vector<PlayerRecord> records;
        std::string line1, line2;
    } cases[] = {
        {"missing", false, {}, "Sorry, you cannot run a player editor when there", "are not any payers to edit!"},
        {"only deleted records",
         true,
         {PatternPlayer("X")},
         "Sorry, you cannot run a player editor when there",
         "are not any payers to edit!"},
        {"read-only",
         true,
         {Bob(), Ann()},
         "PLAYER.DAT is read-only,",
         "so no edit could be saved. Nothing was changed."},
        {"more players than the table holds", true,
         std::vector<PlayerRecord>(kPlayerTableSlots + 1, PatternPlayer("Bob")),
         "PLAYER.DAT holds 257 players, more than the", "256 this editor can take. Nothing was changed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.present) WritePlayers(c.records);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address. The rights are reduced after the file has been written, which needs
        // them.
        if (c.name == std::string("read-only"))
            std::filesystem::permissions(dir_.File("PLAYER.DAT"), std::filesystem::perms::owner_read);
        host_->AddExtended(kScanDown);  // one key, both halves taken
        RunEditor();
        // The start column is 40 less half the length, rounded down: "Press Any Key To Return" has
        // 23 characters, so it starts at 40 - 11 = 29.
        auto centred = [&](const std::string& s, int row) {
            return Text(40 - static_cast<int>(s.size()) / 2, row, s.size());
        };
        EXPECT_EQ(Text(15, 10, 21), "\xDA\xB4 A Little Problem \xC3");
        EXPECT_EQ(centred(c.line1, 11), c.line1);
        EXPECT_EQ(centred(c.line2, 12), c.line2);
        EXPECT_EQ(centred("Press Any Key To Return", 14), "Press Any Key To Return");
        EXPECT_EQ(host_->AttrAt(40 - static_cast<int>(c.line1.size()) / 2, 11), 0x5F);
        EXPECT_FALSE(Console::Keys().HasKey());
        if (c.present)
            EXPECT_EQ(Players(), FileOf(c.records));
        else
            EXPECT_FALSE(std::filesystem::exists(dir_.File("PLAYER.DAT")));
    }
}

}  // namespace

namespace {

// A game of a real size: 250 players, some of them ravens.
std::vector<PlayerRecord> Crowd() {
    std::vector<PlayerRecord> crowd;
    for (int n = 1; n <= 250; ++n) {
        std::string handle = "Player " + std::to_string(n);
        // Three Handles hold "rav" in different ways: one with a colour code inside the word, one
        // in capitals and one in the middle of a word. The searches below must find them
        // regardless of codes and case.
        if (n == 17) handle = "`4Rav`%en";
        if (n == 120) handle = "Sir RAVEN";
        if (n == 230) handle = "Craven";
        PlayerRecord r = PatternPlayer(handle, static_cast<uint8_t>(n));
        // Experience rises with the number, so sorted by it player 42 comes first and player 250,
        // with 2500, second. Player 42 is also the one who is dead and married; spouse 16, counted
        // from 0, is player 17.
        r.SetNumber(F::Experience, n == 42 ? 999999 : n * 10);
        r.SetNumber(F::Level, n % 12);
        r.SetNumber(F::MarriedTo, n == 42 ? 16 : -1);
        r.SetNumber(F::PlayerDead, n == 42 ? 5 : 0);
        crowd.push_back(r);
    }
    return crowd;
}

// F1 to F10 have the scan codes 0x3B to 0x44 in a row, so F4 is 0x3A + 4 = 0x3E. F11 and F12 do
// not follow this rule.
void FKey(HeadlessHost& host, int n) { host.AddExtended(static_cast<uint8_t>(0x3A + n)); }

}  // namespace

TEST_F(PlayerEditorScreen, F2GoesToANumberAndF3FindsTheNextHandleThatHoldsAText) {
    const struct {
        const char* name;
        std::function<void(HeadlessHost&)> keys;
        int player;
    } cases[] = {
        {"a number",
         [](HeadlessHost& h) {
             FKey(h, 2);
             h.AddKeys("200\r");
         },
         200},
        {"a number past the last is the last",
         [](HeadlessHost& h) {
             FKey(h, 2);
             h.AddKeys("999\r");
         },
         250},
        {"Esc goes nowhere",
         [](HeadlessHost& h) {
             FKey(h, 2);
             h.AddKeys("200\x1b");
         },
         1},
        {"nothing typed goes nowhere",
         [](HeadlessHost& h) {
             FKey(h, 2);
             h.AddKeys("\r");
         },
         1},
        {"a name, codes and case ignored",
         [](HeadlessHost& h) {
             FKey(h, 3);
             h.AddKeys("rav\r");
         },
         17},
        {"again, the one after",
         [](HeadlessHost& h) {
             // The second search is left empty and repeats the first from player 17 on, which
             // leads to 120, "Sir RAVEN".
             FKey(h, 3);
             h.AddKeys("rav\r");
             FKey(h, 3);
             h.AddKeys("\r");
         },
         120},
        {"from where the editor stands, round the end",
         [](HeadlessHost& h) {
             // From 240 the search passes 250 and starts again at 1. "Craven" at 230 lies behind
             // the starting point, so 17 is reached first.
             FKey(h, 2);
             h.AddKeys("240\r");
             FKey(h, 3);
             h.AddKeys("rav\r");
         },
         17},
        {"no match stays and says so",
         [](HeadlessHost& h) {
             FKey(h, 2);
             h.AddKeys("5\r");
             FKey(h, 3);
             // The blank after Enter closes the message that nothing was found.
             h.AddKeys("zed\r ");
         },
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WritePlayers(Crowd());
        c.keys(*host_);
        RunUntilScriptEnds();
        // The title ends at a fixed column and grows to the left. " Player 200 of 250 " has 19
        // characters: its left tee is at 77 - 19 = 58, the text takes 59 to 77 and the right tee
        // is at 78.
        const std::string position = " Player " + std::to_string(c.player) + " of 250 ";
        EXPECT_EQ(Text(77 - static_cast<int>(position.size()), 1, position.size() + 2), "\xB4" + position + "\xC3");
        EXPECT_EQ(host_->AttrAt(77 - static_cast<int>(position.size()) + 1, 1), 0x7F);
        const std::string handle = PlainName(Crowd()[static_cast<size_t>(c.player - 1)].Text(F::Handle));
        EXPECT_EQ(Text(18, 2, handle.size()), handle);
    }
}

TEST_F(PlayerEditorScreen, F4ListsEveryPlayerSortsByALetterAndEnterOpensOne) {
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        Start(rows);
        WritePlayers(Crowd());
        FKey(*host_, 4);
        RunUntilScriptEnds();
        EXPECT_EQ(Text(2, 1, 15), "\xB4 All Players \xC3");
        EXPECT_EQ(Text(3, 2, 77), "Pos Handle                Lv Experience       Gold       Bank Alive Married  ");
        EXPECT_EQ(Text(2, 3, 30), "\x10  1 Player 1               1 ");
        EXPECT_EQ(Text(3, 19, 4), " 17 ");
        EXPECT_EQ(Text(7, 19, 5), "Raven");
        EXPECT_EQ(host_->AttrAt(7, 19), 0x04) << "the Handle in its colours";
        // The list runs from row 3 to the row before the last two. On 25 rows that is 3 to 23, 21
        // players; on 50 it is 3 to 48, 46 players.
        EXPECT_EQ(Text(3, rows - 2, 3), rows == 25 ? " 21" : " 46") << "the last row of the window";
        EXPECT_EQ(Text(3, rows - 1, 6), "Enter:");
        // Experience, largest first, opened from the list.
        Start(rows);
        WritePlayers(Crowd());
        FKey(*host_, 4);
        host_->AddKeys("e");
        RunUntilScriptEnds();
        EXPECT_EQ(host_->AttrAt(34, 2), 0x1E) << "the sorting heading";
        EXPECT_EQ(Text(3, 3, 40), " 42 Player 42              6    999,999 ");
        EXPECT_EQ(Text(65, 3, 15), " Dead Raven    ") << "dead, married to player 17";
        EXPECT_EQ(Text(3, 4, 4), "250 ");
        Start(rows);
        WritePlayers(Crowd());
        FKey(*host_, 4);
        // Sorting leaves the bar on the top row, so one step down is the second in the new order,
        // player 250. Enter must open the player shown there and not the second one in the file.
        host_->AddKeys("e");
        host_->AddExtended(kScanDown);
        host_->AddKeys("\r");
        RunUntilScriptEnds();
        EXPECT_EQ(Text(18, 2, 10), "Player 250");
    }
}

TEST_F(PlayerEditorScreen, F5ShowsThePlayersMailAsTheGameDrawsIt) {
    Start();
    WritePlayers(Crowd());
    // The leading line break gives an empty first line, `. draws nothing, `b1000 is shown as a
    // gift to the bank, and the two backquotes at the end close the message.
    const std::string mail =
        "\r\n`%The sysop used VEX's LORD mailer to send you this...\r\n`0-=-=-\r\n`.`2Hello `%there\r\n`b1000\r\n``";
    // Mail files are numbered from 0, so MAIL199.DAT belongs to player 200. The viewer shows the
    // name in small letters but has to find this file too.
    dir_.Write("MAIL199.DAT", std::vector<uint8_t>(mail.begin(), mail.end()));
    FKey(*host_, 2);
    host_->AddKeys("200\r");
    FKey(*host_, 5);
    RunUntilScriptEnds();
    EXPECT_EQ(Text(2, 1, 26), "\xB4 Mail For Player 200 \xC3\xC4\xC4\xC4");
    EXPECT_EQ(Text(3, 2, 10), "          ");
    EXPECT_EQ(Text(3, 3, 52), "The sysop used VEX's LORD mailer to send you this...");
    EXPECT_EQ(host_->AttrAt(3, 3), 0x0F);
    EXPECT_EQ(Text(3, 5, 12), "Hello there ");
    EXPECT_EQ(host_->AttrAt(3, 5), 0x02);
    EXPECT_EQ(host_->AttrAt(9, 5), 0x0F);
    EXPECT_EQ(Text(3, 6, 31), " <Add 1,000 to users bank>     ");
    EXPECT_EQ(Text(3, 7, 4), "    ") << "the message's end mark is not shown";
    // The sixth line is the empty one where the end mark stood, after the five lines on rows 2 to
    // 6.
    EXPECT_EQ(Text(3, 24, 22), "mail199.dat  1-6 of 6 ");

    for (const char* file : {"", "empty"}) {
        SCOPED_TRACE(file);
        Start();
        WritePlayers(Crowd());
        // The first round has no mail file and the second one of zero length, so the two get
        // different messages.
        if (*file != 0) dir_.Write("mail0.dat", {});
        FKey(*host_, 5);
        RunUntilScriptEnds();
        EXPECT_EQ(Text(17, 11, 24), *file != 0 ? "mail0.dat is empty:     " : "mail0.dat does not exist");
        EXPECT_EQ(Text(17, 12, 30), "no mail waits for Player 1.   ");
    }
}
