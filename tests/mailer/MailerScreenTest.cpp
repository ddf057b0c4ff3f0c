// The mailer on the headless host: scripted keys, a temporary LORD
// directory, and the mail file and cells checked afterwards.
#include "mailer/Mailer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "console/Startup.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "files/LordDirectory.h"
#include "formats/players/PlayerRecord.h"
#include "tests/support/ToolScreenTest.h"

namespace {

// Each test queues the keys of a whole session on the host, runs the mailer over them and then
// looks at what is left: the bytes of a mail file, the names in the directory, or the cells of the
// screen. A test calls Start first, then writes PLAYER.DAT and queues its keys, and runs the
// mailer last. Scripts that end by leaving the mailer go through RunMailer, while those that stop
// inside a screen go through RunUntilScriptEnds, so that the screen can still be read. Tables of
// cases repeat this for each row, and those that send mail remove the file before the next row.
constexpr uint8_t kAltB = 0x30, kAltC = 0x2E, kAltD = 0x20, kAltK = 0x25;

// The expected mail files begin with these bytes; the tests add the lines of the message and the
// closing "``" themselves.
const std::string kHead =
    "\r\n`%The sysop used VEX's LORD mailer to send you this...\r\n"
    "`0-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n";

// Records are joined in the order of the list, so a Handle's index here is its record's position
// in the file. A Handle of "X" stands for a deleted record: it takes up its place in the file but
// is not a player to choose. An empty list gives an empty file.
std::vector<uint8_t> PlayerFile(const std::vector<std::string>& handles) {
    std::vector<uint8_t> bytes;
    for (const std::string& handle : handles) {
        PlayerRecord record;
        record.SetText(PlayerFields::Handle, handle);
        bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
    }
    return bytes;
}

// Only the characters go in, with no terminating zero, so the result can be compared with a file's
// bytes directly.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class MailerScreen : public ToolScreenTest {
protected:
    // The files in the temporary directory outlive a second Start within one test, so a case that
    // needs a clean directory has to remove its own files.
    void Start(int rows = 25) { StartConsole(rows); }
    void Players(const std::vector<std::string>& handles) { dir_.Write("PLAYER.DAT", PlayerFile(handles)); }
    // The script has to lead out of the mailer, by Ctrl-Z, by Esc, or by a key at the box that
    // says there is no one to write to.
    void RunMailer() const { RunTool<Mailer>(); }
    // For scripts without a key that leaves: the run stops once the keys are used up, with the
    // list, composer or box still on the screen.
    void RunUntilScriptEnds() const { RunToolUntilScriptEnds<Mailer>(); }
    // The cells from (x, y) show text.
    void ExpectText(int x, int y, std::string_view text) const {
        EXPECT_EQ(Text(x, y, text.size()), text) << "at " << x << "," << y;
    }
    // The number counts live players from 0, not records: with Bob, X and Ann in the file, Ann's
    // mail is mail1.dat.
    std::string Mail(int recipient) const {
        const auto bytes = dir_.Read("mail" + std::to_string(recipient) + ".dat");
        return {bytes.begin(), bytes.end()};
    }
    // The keys choose a player of handles, Enter takes them, and "Hi" sent
    // with Ctrl-Z lands in that position's mail file, which then goes.
    void ExpectChosenAndSent(const std::vector<std::string>& handles, const std::function<void(HeadlessHost&)>& keys,
                             int recipient);
};

TEST_F(MailerScreen, NoOneToWriteToShowsABoxAndWritesNothing) {
    const struct {
        const char* name;
        bool present;
        std::string reason;
    } cases[] = {
        {"missing", false, "(PLAYER.DAT doesn't exist)"},
        {"only deleted records", true, "(PLAYER.DAT holds no players)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        if (c.present) Players({"X", "X"});
        // An extended key reaches the program in two parts. A box that took just the first would
        // leave the second waiting for whatever reads keys next, which is what the HasKey check
        // below would notice.
        host_->AddExtended(kScanDown);  // one key, both halves taken
        RunMailer();
        ExpectText(18, 9, "\xDA\xC4\xC4");
        ExpectText(20, 10, "Now, just who do you think you're sending");
        ExpectText(21, 11, "mail to if there isn't anyone playing!!");
        // The reason is centred on column 40, with the half rounded down. "(PLAYER.DAT doesn't
        // exist)" has 26 characters and starts at column 27; the other has 29 and starts at column
        // 26.
        const int x = 40 - static_cast<int>(c.reason.size()) / 2;
        EXPECT_EQ(Text(x, 12, c.reason.size()), c.reason);
        ExpectText(29, 14, "Press any key to return");
        EXPECT_EQ(host_->AttrAt(29, 14), 0x5F);
        EXPECT_FALSE(Console::Keys().HasKey());
        // With no one to write to, the directory holds what the test put there: PLAYER.DAT alone,
        // or nothing.
        EXPECT_EQ(dir_.Names().size(), c.present ? 1u : 0u);
    }
}

TEST_F(MailerScreen, ListShowsHandlesInTheirColoursAndA20CellBar) {
    Start();
    // The deleted record in the middle takes no row, so Lady Ravenna is expected directly below
    // Grimtooth on row 3.
    Players({"`%Grim`7tooth", "X", "`#Lady `%Ravenna"});
    RunUntilScriptEnds();
    ExpectText(25, 1, "\xDA\xB4 Choose Player \xC3");
    ExpectText(25, 25, "\xC0");
    ExpectText(55, 25, "\xD9");
    ExpectText(29, 2, "Grimtooth            ");
    EXPECT_EQ(host_->AttrAt(29, 2), 0x3F) << "the Handle's own code on the bar";
    // "Grim" fills columns 29 to 32, so the `7 code takes effect at column 33. The bar changes the
    // background to 3 and leaves each code's foreground as it is.
    EXPECT_EQ(host_->AttrAt(33, 2), 0x37);
    EXPECT_EQ(host_->AttrAt(48, 2), 0x37) << "the bar is 20 cells";
    // The bar covers columns 29 to 48, so column 49 is the first cell past it.
    EXPECT_EQ(host_->AttrAt(49, 2), 0x07);
    ExpectText(29, 3, "Lady Ravenna");
    EXPECT_EQ(host_->AttrAt(29, 3), 0x0D);
    EXPECT_EQ(host_->AttrAt(34, 3), 0x0F);
}

// The list shows 23 names on rows 2 to 24 and scrolls only when the bar would leave them. After 29
// downs entry 30 is on row 24 and entry 8 on row 2; 22 ups bring the bar to row 2, and the 23rd
// scrolls entry 7 into view.
TEST_F(MailerScreen, ListScrollsOneNameAtATimeWithoutWrapping) {
    std::vector<std::string> handles;
    for (int i = 1; i <= 30; ++i) handles.push_back("Player " + std::to_string(i));
    const struct {
        int downs, ups;
        int top;  // the entry on row 2
        int barRow;
    } cases[] = {
        {0, 1, 1, 2},    // Up at the top does nothing
        {22, 0, 1, 24},  // the last visible row
        {23, 0, 2, 24},  // one past it: scrolled by one
        {40, 0, 8, 24},  // the end of the list: no wrap
        {29, 23, 7, 2},  // back up past the top row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.downs);
        Start();
        Players(handles);
        for (int i = 0; i < c.downs; ++i) host_->AddExtended(kScanDown);
        for (int i = 0; i < c.ups; ++i) host_->AddExtended(kScanUp);
        RunUntilScriptEnds();
        const std::string top = "Player " + std::to_string(c.top);
        EXPECT_EQ(Text(29, 2, top.size()), top);
        ExpectText(29, 25, "\xCD");  // 23 names at most
        // These Handles have no colour codes, so the bar shows the list's own foreground, 0x0B, on
        // background 3.
        EXPECT_EQ(host_->AttrAt(29, c.barRow), 0x3B);
    }
}

// The message box hangs on the middle row m, which is 12 on 25 rows and 25 on 50. Its frame runs
// from m - 5 to m + 11, leaving 15 lines from m - 4 to m + 10: rows 8 to 22, or 21 to 35. The
// heading stays at the top and the key bar on the last row at either height.
TEST_F(MailerScreen, ComposerLayoutAt25And50Rows) {
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        Start(rows);
        Players({"`%Bob"});
        host_->AddKeys("\r");
        RunUntilScriptEnds();
        const int m = rows / 2;
        ExpectText(3, 2, "To   : Bob");
        EXPECT_EQ(host_->AttrAt(10, 2), 0x1F);
        ExpectText(3, 3, "From : Sysop");
        EXPECT_EQ(host_->AttrAt(10, 3), 0x17);
        EXPECT_EQ(Text(1, 5, 80), std::string(80, '\xDF'));
        EXPECT_EQ(host_->AttrAt(1, 5), 0x09);
        ExpectText(1, rows, " VEX Mailer V1.5 \xB3 F1 - Help \xB3");
        EXPECT_EQ(host_->AttrAt(2, rows), 0x2F);
        EXPECT_EQ(host_->AttrAt(18, rows), 0x2A);
        ExpectText(1, 6, "\xB1");
        ExpectText(1, m - 5, "\xDA\xC4");
        ExpectText(80, m + 11, "\xD9");
        EXPECT_EQ(host_->AttrAt(3, m - 4), 0x02);
        // The cursor is expected on the first message line at once, since the script's only key is
        // the Enter that chose the player.
        EXPECT_EQ(Console::Vga().cursorY, m - 4) << "on line 1";
        EXPECT_EQ(Console::Vga().cursorX, 3);
    }
}

// The body is just the part between kHead and the closing "``"; the test that runs the cases adds
// both.
struct ComposeCase {
    const char* name;
    std::function<void(HeadlessHost&)> keys;  // after choosing the first player; Ctrl-Z is added
    std::string body;
};

// The first Enter opens the line under the cursor and the second closes it. The cursor stays on
// that line, so a script has to send Down itself before typing the next one.
void Type(HeadlessHost& h, std::string_view text) {
    h.AddKey('\r');
    h.AddKeys(text);
    h.AddKey('\r');
}

void MailerScreen::ExpectChosenAndSent(const std::vector<std::string>& handles,
                                       const std::function<void(HeadlessHost&)>& keys, int recipient) {
    Start();
    Players(handles);
    keys(*host_);
    // This Enter takes the player that the keys have brought the bar to, so the keys passed in
    // must stop in the list without choosing.
    host_->AddKey('\r');
    Type(*host_, "Hi");
    host_->AddKey(kKeyCtrlZ);
    RunMailer();
    EXPECT_EQ(Mail(recipient), kHead + "`.`2Hi\r\n``");
    // Without this, a later case for the same recipient that wrote nothing would be compared with
    // this file and pass.
    std::filesystem::remove(dir_ / ("mail" + std::to_string(recipient) + ".dat"));
}

TEST_F(MailerScreen, KeysMakeTheLinesThatCtrlZSaves) {
    const ComposeCase cases[] = {
        {"amount clamped to the gold range",
         [](HeadlessHost& h) {
             // The largest signed 32-bit number can still be read, so it is lowered to the limit
             // of 2000000000. Compare the case beyond 32 bits, which becomes 0.
             h.AddExtended(kAltB);
             h.AddKeys("2147483647\r");
         },
         "`b2000000000\r\n"},
        {"40000 clamped to 32000",
         [](HeadlessHost& h) {
             // Amounts for a stat have a range of their own, up to 32000 either way, much narrower
             // than that for gold.
             h.AddExtended(kAltC);
             h.AddKeys("40000\r");
         },
         "`+32000\r\n"},
        {"the lowest stat amount stored whole",
         [](HeadlessHost& h) {
             h.AddExtended(kAltD);
             h.AddKeys("-32000\r");
         },
         "`D-32000\r\n"},
        {"the lowest gold amount stored whole",
         [](HeadlessHost& h) {
             // At eleven characters with its sign this is the longest amount in range, so it also
             // shows that the input field has room for it.
             h.AddExtended(kAltB);
             h.AddKeys("-2000000000\r");
         },
         "`b-2000000000\r\n"},
        {"beyond 32 bits reads as 0",
         [](HeadlessHost& h) {
             // A number that does not fit 32 bits is not clamped to the limit: it counts as
             // unreadable and gives 0.
             h.AddExtended(kAltB);
             h.AddKeys("9999999999\r");
         },
         "`b0\r\n"},
        {"negative amount",
         [](HeadlessHost& h) {
             h.AddExtended(kAltC);
             h.AddKeys("-3\r");
         },
         "`+-3\r\n"},
        {"a code without amount, on line 3",
         [](HeadlessHost& h) {
             h.AddExtended(kScanDown);
             h.AddExtended(kScanDown);
             h.AddExtended(kAltK);
         },
         "`.`2\r\n`.`2\r\n`K\r\n"},
        {"Enter on a gift line, left empty, keeps it",
         [](HeadlessHost& h) {
             // The first Enter opens the gift line and the second closes it with nothing typed;
             // the gift must not turn into an empty line.
             h.AddExtended(kAltK);
             h.AddKeys("\r\r");
         },
         "`K\r\n"},
        {"typing on a gift line replaces it",
         [](HeadlessHost& h) {
             h.AddExtended(kAltK);
             Type(h, "Hello");
         },
         "`.`2Hello\r\n"},
        {"an ordinary line deleted to nothing is empty",
         [](HeadlessHost& h) {
             Type(h, "Hi");
             // The line opens again with the cursor on its first character, so two Dels take away
             // both letters of "Hi".
             h.AddKey('\r');
             h.AddExtended(kScanDel);
             h.AddExtended(kScanDel);
             h.AddKey('\r');
         },
         "`.`2\r\n"},
        {"Up on line 1 and Down on line 15 stay",
         [](HeadlessHost& h) {
             h.AddExtended(kScanUp);
             Type(h, "one");
             for (int i = 0; i < 15; ++i) h.AddExtended(kScanDown);
             Type(h, "fifteen");
         },
         [] {
             std::string body = "`.`2one\r\n";
             for (int i = 2; i < 15; ++i) body += "`.`2\r\n";
             return body + "`.`2fifteen\r\n";
         }()},
        {"Ins choosing the same player keeps the text, cursor to line 1",
         [](HeadlessHost& h) {
             h.AddExtended(kScanDown);
             Type(h, "two");
             h.AddExtended(kScanIns);
             h.AddKey('\r');
             Type(h, "one");
         },
         "`.`2one\r\n`.`2two\r\n"},
        {"Esc in the list opened by Ins keeps the text",
         [](HeadlessHost& h) {
             Type(h, "kept");
             h.AddExtended(kScanIns);
             // The bar moves to Ann before Esc. Had the move alone changed the recipient, the text
             // would not arrive in mail0.dat, which is Bob's.
             h.AddExtended(kScanDown);
             h.AddKey(kKeyEsc);
         },
         "`.`2kept\r\n"},
        {"F1 shows help and changes nothing",
         [](HeadlessHost& h) {
             Type(h, "x");
             h.AddExtended(kScanF1);
             h.AddExtended(kScanDown);
         },
         "`.`2x\r\n"},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Players({"Bob", "Ann"});
        host_->AddKey('\r');
        c.keys(*host_);
        host_->AddKey(kKeyCtrlZ);
        RunMailer();
        EXPECT_EQ(Mail(0), kHead + c.body + "``");
        EXPECT_EQ(dir_.Names(), std::vector<std::string>({"PLAYER.DAT", "mail0.dat"}));
        // No key may be left over: a box that closed early or an extra prompt would shift the rest
        // of the script.
        EXPECT_EQ(host_->ScriptLeft(), 0u);
        std::filesystem::remove(dir_ / "mail0.dat");
    }
}

// Positions on screen count from 1 and mail files from 0, so going to number 120 writes
// mail119.dat. A page is 23 names: two PgDn go from 1 to 24 to 47, hence 46, and End then PgUp
// goes from 250 to 227, hence 226. Names are matched without regard to case or colour codes, so
// both "RAV" and "ra" find "`4Raven".
TEST_F(MailerScreen, ListGoesToANumberAPageAndANameAndWritesToThem) {
    std::vector<std::string> handles;
    for (int i = 1; i <= 250; ++i) handles.push_back(i == 200 ? "`4Raven" : "Player " + std::to_string(i));
    const struct {
        const char* name;
        std::function<void(HeadlessHost&)> keys;
        int recipient;  // the mail file's number
    } cases[] = {
        {"F2 and a number", [](HeadlessHost& h) { h.AddExtended(0x3C), h.AddKeys("120\r"); }, 119},
        {"F3 and a name", [](HeadlessHost& h) { h.AddExtended(0x3D), h.AddKeys("RAV\r"); }, 199},
        {"typing the start of a name", [](HeadlessHost& h) { h.AddKeys("ra"); }, 199},
        {"PgDn twice", [](HeadlessHost& h) { h.AddExtended(kScanPgDn), h.AddExtended(kScanPgDn); }, 46},
        {"End, then PgUp", [](HeadlessHost& h) { h.AddExtended(kScanEnd), h.AddExtended(kScanPgUp); }, 226},
        {"F1 shows the keys and changes nothing", [](HeadlessHost& h) { h.AddExtended(kScanF1), h.AddKey(' '); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectChosenAndSent(handles, c.keys, c.recipient);
    }
    Start();
    Players(handles);
    RunUntilScriptEnds();
    ExpectText(40, 25, "\xB4 F1 - Keys \xC3");
}

// The last player, number 4782, writes to mail4781.dat. Reaching players this far down by End, by
// name and by number shows that the list is not cut short and that the mail file's number still
// follows the position.
TEST_F(MailerScreen, AGameOfThousandsListsEveryPlayer) {
    std::vector<std::string> handles;
    for (int i = 1; i <= 4782; ++i) handles.push_back(i == 4500 ? "Late Comer" : "P" + std::to_string(i));
    const struct {
        const char* name;
        std::function<void(HeadlessHost&)> keys;
        int recipient;
    } cases[] = {
        {"End", [](HeadlessHost& h) { h.AddExtended(kScanEnd); }, 4781},
        {"F3 and a late name", [](HeadlessHost& h) { h.AddExtended(0x3D), h.AddKeys("late\r"); }, 4499},
        {"F2 and a number", [](HeadlessHost& h) { h.AddExtended(0x3C), h.AddKeys("4001\r"); }, 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectChosenAndSent(handles, c.keys, c.recipient);
    }
}

TEST_F(MailerScreen, InsChoosingAnotherPlayerStartsAfreshForThem) {
    Start();
    Players({"Bob", "X", "Ann"});
    host_->AddKey('\r');
    Type(*host_, "for Bob");
    host_->AddExtended(kScanIns);
    // One Down is enough to get from Bob to Ann, because the deleted record between them is not in
    // the list.
    host_->AddExtended(kScanDown);
    host_->AddKey('\r');
    Type(*host_, "for Ann");
    host_->AddKey(kKeyCtrlZ);
    RunMailer();
    EXPECT_EQ(Mail(1), kHead + "`.`2for Ann\r\n``") << "Ann is the second live player";
    // The text for Bob is dropped and not sent on the way: there is no mail0.dat.
    EXPECT_EQ(dir_.Names(), std::vector<std::string>({"PLAYER.DAT", "mail1.dat"}));
}

TEST_F(MailerScreen, GiftLinesShowAsMarkersAndTheHelpBoxListsEveryKey) {
    Start();
    Players({"Bob"});
    host_->AddKey('\r');
    host_->AddExtended(kAltB);
    host_->AddKeys("1234567\r");
    host_->AddExtended(kScanF1);
    RunUntilScriptEnds();
    ExpectText(1, 4, "\xDA\xB4 Key Help \xC3");
    ExpectText(5, 5, "Enter : Edit the line that the cursor is on  ");
    ExpectText(5, 6, "Alt-B : Add to users bank by amount you specify");
    ExpectText(5, 16, "Alt-P : Increase users HP Max by amount you specify");
    ExpectText(5, 19, "Ctrl-Z: Exit Mailer, but save the message first");
    EXPECT_EQ(host_->AttrAt(5, 6), 0x2F);
    // "Alt-B : " takes eight cells from column 5, so column 13 is where the description and its
    // dimmer green begin.
    EXPECT_EQ(host_->AttrAt(13, 6), 0x2A);
    ExpectText(1, 20, "\xC0\xCD");
}

TEST_F(MailerScreen, TheAmountBoxAndTheMarkerAfterIt) {
    Start();
    Players({"Bob"});
    host_->AddKey('\r');
    host_->AddExtended(kAltB);
    // Twelve digits are typed and the field takes eleven, the length of "-2000000000"; the last
    // one is refused and its cell stays blank.
    host_->AddKeys("123456789012");
    RunUntilScriptEnds();
    ExpectText(30, 10, "\xDA\xB4 Enter Amount \xC3");
    ExpectText(35, 12, "12345678901 ");  // room for -2000000000
    EXPECT_EQ(host_->AttrAt(35, 12), 0x5F);

    Start();
    Players({"Bob"});
    host_->AddKey('\r');
    host_->AddExtended(kAltB);
    host_->AddKeys("1234567\r");
    RunUntilScriptEnds();
    ExpectText(3, 8, " <Add 1,234,567 to users bank> ");
    // Column 30 on row 10 held the corner of the amount box, so blanks here show that the screen
    // beneath was put back.
    ExpectText(30, 10, "  ");  // the box is gone
}

TEST_F(MailerScreen, EscLeavesEveryFileUntouched) {
    Start();
    Players({"Bob"});
    // Bob is the first player, so mail number 0 is his. The name is in capitals, so a new
    // mail0.dat beside it would show in the list of names as well.
    dir_.Write("MAIL0.DAT", Bytes("earlier``"));
    host_->AddKey('\r');
    Type(*host_, "never sent");
    host_->AddKey(kKeyEsc);
    RunMailer();
    EXPECT_EQ(dir_.Read("MAIL0.DAT"), Bytes("earlier``"));
    EXPECT_EQ(dir_.Names(), std::vector<std::string>({"MAIL0.DAT", "PLAYER.DAT"}));

    // Both files are still there from the first half, so PLAYER.DAT is not written again.
    Start();
    host_->AddKey(kKeyEsc);  // Esc in the first list
    RunMailer();
    EXPECT_EQ(dir_.Names(), std::vector<std::string>({"MAIL0.DAT", "PLAYER.DAT"}));
}

}  // namespace
