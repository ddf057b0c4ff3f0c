// The shops' and the masters' editors on the headless host: one screen for
// the three files, each file's bytes checked whole after the run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>

#include "console/KeyCodes.h"
#include "console/Screen.h"
#include "records/MasterLayout.h"
#include "records/RecordEditor.h"
#include "records/ShopLayout.h"
#include "saving/KeptVersions.h"
#include "tests/support/PatternRecords.h"
#include "tests/support/ToolScreenTest.h"

namespace {

namespace S = ShopFields;
namespace M = MasterFields;

// Each test writes one of the files as records followed by a short tail, queues a session's keys,
// runs RecordEditor with that file's layout and compares the result. The expected bytes are made
// by applying the same change to a copy of the records, so a stray write anywhere, the tail
// included, fails the comparison. Start comes first in each run, then the file and the keys, then
// the tool. Runs that check a file leave the editor with Esc, which is when it saves; runs that
// check the screen stop where the script ends.
const std::vector<uint8_t> kTail = {0x1A, 't'};
// Longer than the 20 characters the editor takes.
const std::string kLongName = "Sword of the Thirty Characters";

// Only the records are returned. Anything after them in the file is dropped here, and WriteRecords
// puts kTail in its place.
std::vector<RecordBytes> Bytes(const std::vector<uint8_t>& file, const RecordFormat& format) {
    return SplitRecords(format, file).records;
}

// Item 1 has colour codes in its name, item 2 a name longer than the editor takes.
std::vector<RecordBytes> Shop(const RecordFormat& format) {
    // Weapons and armour start from the same pattern; the format passed in decides how the bytes
    // are split.
    std::vector<RecordBytes> records = Bytes(FileOf(PatternShop()), format);
    SetTextIn(records[0], S::Name, "`4Red `%Club");
    SetTextIn(records[1], S::Name, kLongName);
    return records;
}

std::vector<RecordBytes> Masters() {
    std::vector<RecordBytes> records = Bytes(FileOf(PatternMasters()), kMasterFormat);
    // The two codes give the screen test a colour change inside one line: "Red" in 4, then " ok"
    // in 7.
    SetTextIn(records[0], M::Beaten, "`4Red`7 ok");
    return records;
}

// The format is recognised by its address, not its contents, so a layout must point to
// kMasterFormat itself to get the masters; any other is treated as a shop.
std::vector<RecordBytes> Records(const RecordLayout& layout) {
    return layout.format == &kMasterFormat ? Masters() : Shop(*layout.format);
}

// A count of 0 queues nothing, which the note test uses to stay on item 1.
void Keys(HeadlessHost& h, int scan, int times) {
    for (int i = 0; i < times; ++i) h.AddExtended(static_cast<uint8_t>(scan));
}

using Change = std::function<void(std::vector<RecordBytes>&)>;
// For runs that must leave the file byte for byte as it was.
const Change kNone = [](std::vector<RecordBytes>&) {};

class DataEditorScreens : public ToolScreenTest {
protected:
    void Start(int rows = 25) {
        StartConsole(rows);
        Screen::SetBrightBackgrounds(true);
        StartMouse(0);
    }
    // The tail is part of what is written, so an editor that saved only the records it knows would
    // lose it and fail in Expect.
    void WriteRecords(const RecordLayout& layout, const std::vector<RecordBytes>& records) {
        dir_.Write(std::string(layout.format->fileName), JoinRecords({records, kTail}));
    }
    std::vector<uint8_t> FileBytes(const RecordLayout& layout) const {
        return dir_.Read(std::string(layout.format->fileName));
    }
    void Expect(const RecordLayout& layout, const std::vector<RecordBytes>& records) const {
        EXPECT_EQ(FileBytes(layout), JoinRecords({records, kTail}));
    }
    std::string Row(int row) const { return host_->RowText(row); }
};

// The change describes the result on the records themselves, independently of the keys that should
// bring it about.
struct EditCase {
    const char* name;
    const RecordLayout* layout;
    std::function<void(HeadlessHost&)> script;  // Esc to leave is added
    Change expect;                              // on the records as written
};

TEST_F(DataEditorScreens, OneEditChangesOnlyThatFieldsBytesAndBrowsingNone) {
    const EditCase cases[] = {
        {"weapons browsed every way, the list and the keys", &kWeaponLayout,
         [](HeadlessHost& h) {
             // There are 15 weapons, so 16 steps go beyond the last one.
             Keys(h, kScanPgDn, 16);
             Keys(h, kScanPgUp, 3);
             h.AddKeys("+-+");
             Keys(h, kScanRight, 2);
             // The list opened by F4 is closed by Esc, and the keys shown by F1 by a space. This
             // Esc must close the list alone, because the Esc that leaves the editor comes later.
             h.AddExtended(kScanF4);
             h.AddKeys("\x1b");
             h.AddExtended(kScanF1);
             h.AddKeys(" ");
         },
         kNone},
        {"a name longer than the editor takes, opened and left", &kWeaponLayout,
         [](HeadlessHost& h) {
             h.AddExtended(kScanPgDn);
             // The 30-character name is opened and closed without typing. The limit of 20 applies
             // to what is typed, so merely looking must not cut the name already in the file.
             h.AddKeys("\r\r");
         },
         kNone},
        {"a name typed is cut to 20", &kWeaponLayout,
         [](HeadlessHost& h) { h.AddKeys("\rThe Club of Many Great Deeds\r"); },
         [](auto& r) { SetTextIn(r[0], S::Name, "The Club of Many Gre"); }},
        {"the last weapon's price", &kWeaponLayout,
         [](HeadlessHost& h) {
             // A step back from the first weapon goes round to the last, number 15, which is
             // r[14].
             h.AddKeys("-");
             h.AddExtended(kScanDown);
             h.AddKeys("\r77\r");
         },
         [](auto& r) { SetNumberIn(r[14], S::Price, 77); }},
        {"armour's defence", &kArmourLayout,
         [](HeadlessHost& h) {
             h.AddExtended(kScanPgDn);
             // Defence is the third field, two Downs from the name; a negative value is taken as
             // typed.
             Keys(h, kScanDown, 2);
             h.AddKeys("\r-5\r");
         },
         [](auto& r) { SetNumberIn(r[1], S::Adds, -5); }},
        {"masters browsed", &kMasterLayout,
         [](HeadlessHost& h) {
             Keys(h, kScanPgDn, 12);
             Keys(h, kScanDown, 12);
         },
         kNone},
        {"a master's line with colour codes", &kMasterLayout,
         [](HeadlessHost& h) {
             Keys(h, kScanDown, 2);
             // Back-quotes are typed like any other character, so the codes are stored in the text
             // as they stand.
             h.AddKeys("\r`2Well `%done`2!\r");
         },
         [](auto& r) { SetTextIn(r[0], M::Beaten, "`2Well `%done`2!"); }},
        {"a small number held to its 16 bits", &kMasterLayout,
         [](HeadlessHost& h) {
             Keys(h, kScanDown, 9);
             // 99999 is held at 32767, the largest signed 16-bit value. Simply cutting it to 16
             // bits would have stored -31073.
             h.AddKeys("\r99999\r");
         },
         [](auto& r) { SetNumberIn(r[0], M::GivesDefence, 32767); }},
        {"the last master's experience", &kMasterLayout,
         [](HeadlessHost& h) {
             h.AddExtended(kScanPgUp);
             // PgUp goes round from the first master to the last, and Up from the first field to
             // the last, which is the experience. Its 10000000 needs more than 16 bits and must
             // not be held to the small numbers' limit.
             h.AddExtended(kScanUp);
             h.AddKeys("\r10000000\r");
         },
         [](auto& r) { SetNumberIn(r[10], M::Experience, 10000000); }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        const std::vector<RecordBytes> before = Records(*c.layout);
        WriteRecords(*c.layout, before);
        c.script(*host_);
        host_->AddKeys("\x1b");
        EXPECT_NO_THROW(RunTool<RecordEditor>(*c.layout));
        // The expectation starts from the records as written, not from what the editor left, so
        // only the case's own change may differ.
        std::vector<RecordBytes> after = before;
        c.expect(after);
        Expect(*c.layout, after);
    }
}

// An item is compared with its neighbours on both sides, so lowering item 2's price brings the
// note up on item 1 as well as on item 2. The note only informs: it neither blocks the edit nor
// alters the value.
TEST_F(DataEditorScreens, APriceOrValueNotRisingIsNotedAndSavedAnyway) {
    const std::string kPrice = "Note: Price does not rise with the number; saved anyway.";
    const struct {
        const char* name;
        const RecordLayout* layout;
        int lowered;  // fields of item 2 typed lower than item 1's, from Price on
        int shown;    // the item on screen, from 1
        std::string note;
    } cases[] = {
        {"rising all along", &kWeaponLayout, 0, 3, ""},
        {"a price below the one before", &kWeaponLayout, 1, 2, kPrice},
        {"and the one before it", &kWeaponLayout, 1, 1, kPrice},
        {"both on armour", &kArmourLayout, 2, 2, "Note: Price and Defence do not rise with the number; saved anyway."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        WriteRecords(*c.layout, Records(*c.layout));
        host_->AddExtended(kScanPgDn);
        // From the name on item 2, each round moves one field down and types 1. One round lowers
        // the price, two lower the defence too, which changes the note to its plural wording.
        for (int field = 0; field < c.lowered; ++field) {
            host_->AddExtended(kScanDown);
            host_->AddKeys("\r1\r");
        }
        host_->AddExtended(kScanPgUp);
        // The PgUp before this returned to item 1, so shown - 1 steps reach the wanted item: none
        // for 1, two for 3.
        Keys(*host_, kScanPgDn, c.shown - 1);
        RunToolUntilScriptEnds<RecordEditor>(*c.layout);
        // All 74 cells are compared, padded with blanks, so an empty note has to leave the row
        // clear and a short one must not trail the remains of a longer one.
        EXPECT_EQ(Text(3, 7, 74), c.note + std::string(74 - c.note.size(), ' '));
    }
    // Left with the note shown, the price is written as typed.
    Start();
    WriteRecords(kWeaponLayout, Shop(kWeaponFormat));
    host_->AddExtended(kScanPgDn);
    host_->AddExtended(kScanDown);
    host_->AddKeys("\r1\r\x1b");
    RunTool<RecordEditor>(kWeaponLayout);
    std::vector<RecordBytes> expected = Shop(kWeaponFormat);
    SetNumberIn(expected[1], S::Price, 1);
    Expect(kWeaponLayout, expected);
}

TEST_F(DataEditorScreens, TextsShowTheirColourCodesDrawnOnBlack) {
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        Start(rows);
        WriteRecords(kMasterLayout, Masters());
        // No keys are queued, so this is the first screen as it opens, with the bar on Name and
        // Beaten not selected.
        RunToolUntilScriptEnds<RecordEditor>(kMasterLayout);
        EXPECT_EQ(Text(3, 5, 18), " Beaten           ");
        EXPECT_EQ(Text(22, 5, 6), "Red ok");
        EXPECT_EQ(host_->AttrAt(22, 5), 0x04);
        EXPECT_EQ(host_->AttrAt(25, 5), 0x07);
        EXPECT_EQ(Text(62, 1, 16), " Master 1 of 11 ");
        EXPECT_NE(Row(rows - 2).find("F1 - More Keys"), std::string::npos) << "the keys at the foot";

        Start(rows);
        WriteRecords(kWeaponLayout, Shop(kWeaponFormat));
        host_->AddExtended(kScanPgDn);
        RunToolUntilScriptEnds<RecordEditor>(kWeaponLayout);
        EXPECT_EQ(Text(16, 3, kLongName.size()), kLongName) << "shown whole";
        EXPECT_EQ(Text(62, 1, 16), " Weapon 2 of 15 ");
    }
}

// The comparison is by record, not by field. In the two cases on the same record the game changes
// the name and the sysop the price, yet a choice has to be made, and one side's whole record wins.
TEST_F(DataEditorScreens, AFileChangedMeanwhileIsMergedRecordByRecord) {
    const struct {
        const char* name;
        const RecordLayout* layout;
        RecordText gameChanges;
        int gameRecord;
        const char* answers;
        bool mineKept, gamesKept;
    } cases[] = {
        {"another weapon: both kept", &kWeaponLayout, S::Name, 5, "", true, true},
        {"the same weapon: the game's", &kWeaponLayout, S::Name, 0, "g", false, true},
        {"the same armour: mine", &kArmourLayout, S::Name, 0, "xA", true, false},
        {"another master: both kept", &kMasterLayout, M::Advice2, 10, "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        const std::vector<RecordBytes> before = Records(*c.layout);
        WriteRecords(*c.layout, before);
        std::vector<RecordBytes> game = before;
        SetTextIn(game[static_cast<size_t>(c.gameRecord)], c.gameChanges, "Changed Meanwhile");
        // Price and a master's weapon: the second field, a number or a text.
        host_->AddExtended(kScanDown);
        host_->AddKeys("\r42\r");
        // The action runs at this point in the script: after the editor has read the file and
        // taken the 42, but before Esc makes it save.
        host_->AddAction([&] { WriteRecords(*c.layout, game); });
        host_->AddKeys("\x1b");
        // The answers come after Esc, because the question is asked on leaving. Where different
        // records changed there is nothing to ask, and the string is empty.
        host_->AddKeys(c.answers);
        EXPECT_NO_THROW(RunTool<RecordEditor>(*c.layout));
        // The game's copy is the base where its change survives, and the sysop's 42 goes on top
        // where that does. With both kept, record 1 has the 42 and the other record the game's
        // text.
        std::vector<RecordBytes> expected = c.gamesKept ? game : before;
        if (c.mineKept) {
            const RecordField& second = c.layout->format->fields[1];
            if (second.IsText())
                SetTextIn(expected[0], second.text, "42");
            else
                SetNumberIn(expected[0], second.number, 42);
        }
        Expect(*c.layout, expected);
    }
}

TEST_F(DataEditorScreens, EachSaveKeepsTheVersionBeforeIt) {
    // The variable has to be out of the way for a version to be kept. It belongs to the whole
    // process, so it is set to 0 at the end for the tests that run afterwards.
    unsetenv("VEX_KEEP_VERSIONS");
    for (const RecordLayout* layout : {&kWeaponLayout, &kArmourLayout, &kMasterLayout}) {
        SCOPED_TRACE(layout->format->fileName);
        Start();
        WriteRecords(*layout, Records(*layout));
        const std::vector<uint8_t> before = FileBytes(*layout);
        // The first field is a text in all three layouts, so the same keys make one edit and one
        // save in each file.
        host_->AddKeys("\rNew\r\x1b");
        RunTool<RecordEditor>(*layout);
        const std::vector<KeptVersion> kept = ListVersions(State(), layout->format->fileName).kept;
        // An assertion that stops the test, since kept[0] is read next.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(VersionBytes(State(), kept[0]), before);
        // The file must really have changed, or the kept version would match it without proving
        // anything.
        EXPECT_NE(FileBytes(*layout), before);
    }
    setenv("VEX_KEEP_VERSIONS", "0", 1);
}

TEST_F(DataEditorScreens, AMissingOrShortFileShowsABoxAndIsLeftAlone) {
    Start();
    // The space closes the box; the editor then returns by itself, without an Esc.
    host_->AddKeys(" ");
    RunTool<RecordEditor>(kWeaponLayout);
    EXPECT_NE(Row(11).find("There is no WEAPONS.DAT"), std::string::npos) << Row(11);
    // The missing file must not be created, not even empty.
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{});

    Start();
    const std::vector<uint8_t> shortFile(2408, 'm');
    dir_.Write("TRAINERS.DAT", shortFile);
    host_->AddKeys(" ");
    RunTool<RecordEditor>(kMasterLayout);
    EXPECT_NE(Row(12).find("holds 2408 bytes, fewer than its 11 records"), std::string::npos) << Row(12);
    // A short file is neither filled up to 11 records nor cut to whole ones.
    EXPECT_EQ(dir_.Read("TRAINERS.DAT"), shortFile);
}

}  // namespace
