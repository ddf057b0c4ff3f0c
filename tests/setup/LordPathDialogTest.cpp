/*
 * Feeds scripted keys to the path dialog on a headless host and checks what lands in the record's
 * LordPath, how often it beeped and which cells it drew. The console is started, a record prepared
 * and the keys queued before the dialog is called, since it takes its input from that script.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/Startup.h"
#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "formats/config/ConfigRecord.h"
#include "setup/MenuBar.h"
#include "setup/SetupDialogs.h"
#include "tests/support/CellChecks.h"

namespace {

TEST(LordPathDialog, StoresTheNormalisedEntry) {
    // 3 + 63 = 66 characters, the longest entry that still gets its closing backslash, as a stored
    // path holds 67. With one more typed character the text alone fills the 67, which draws the
    // beep.
    const std::string long66 = "d:\\" + std::string(63, 'b');
    const std::string upper66 = "D:\\" + std::string(63, 'B');
    const struct {
        std::string name;
        std::string before;
        std::string typed;  // ends with Enter, or Esc; 0 and O are End
        std::string stored;
        int beeps;
    } cases[] = {
        {"typed path", "C:\\LORD\\", "c:\\games\\lord\r", "C:\\GAMES\\LORD\\", 0},
        {"nothing", "C:\\LORD\\", "x\b\r", "", 0},
        {"one backslash", "C:\\LORD\\", "\\\r", "", 0},
        {"Esc keeps the old path, normalised", "c:\\lord", "new\x1b", "C:\\LORD\\", 0},
        {"66 characters take the backslash", "C:\\LORD\\", long66 + "\r", upper66 + "\\", 0},
        {"67 without room for the backslash, said, then Esc", "C:\\LORD\\", long66 + "x\r \x1b", "C:\\LORD\\", 1},
        {"67, said, then shortened as typed", "C:\\LORD\\", long66 + "x\r " + std::string("\0O\b\r", 4), upper66 + "\\",
         1},
        {"67, said, then Backspace at once", "C:\\LORD\\", long66 + "x\r \b\r", upper66 + "\\", 1},
        {"67, said, then typing goes on behind the text", "C:\\LORD\\", long66 + "x\r \b\by\r",
         upper66.substr(0, 65) + "Y\\", 1},
        {"an old path without room stays as it is", "c:\\" + std::string(64, 'p'), "\x1b",
         "c:\\" + std::string(64, 'p'), 0},
    };
    for (const auto& c : cases) {
        HeadlessHost host;
        StartProgramConsole(host);
        ConfigRecord record = ConfigRecord::NewDefault();
        record.LordPath.Set(c.before);
        host.AddKeys(c.typed);
        LordPathDialog(record);
        EXPECT_EQ(record.LordPath.Value(), c.stored) << c.name;
        EXPECT_EQ(host.Beeps(), c.beeps) << c.name;
        EXPECT_EQ(host.RowText(13).find("Too long"), std::string::npos) << c.name << ": the dialog came back";
        // Keys left over would mean that the dialog ended before the script did, for example by
        // accepting the 67 characters at the first Enter.
        EXPECT_EQ(host.ScriptLeft(), 0u) << c.name;
    }
}

TEST(LordPathDialog, WindowAndField) {
    HeadlessHost host;
    StartProgramConsole(host);
    ConfigRecord record = ConfigRecord::NewDefault();
    host.AddKeys("c:\\games\\lord\r");
    LordPathDialog(record);
    // The 13 characters of the entry fill columns 7 to 19, shown as typed and not in capitals. The
    // filler 0xB1 runs on from 20 to 73, which makes the field 67 columns wide.
    const CellCase cells[] = {
        {5, 12, ' ', 0x5D},   {6, 12, 0xDA, 0x5D},  {7, 12, 0xB4, 0x5D}, {8, 12, ' ', 0x7F},  {9, 12, 'E', 0x7F},
        {28, 12, 0xC3, 0x5D}, {74, 12, 0xBF, 0x5D}, {7, 13, 'c', 0x5F},  {19, 13, 'd', 0x5F}, {20, 13, 0xB1, 0x5D},
        {73, 13, 0xB1, 0x5D}, {74, 13, 0xB3, 0x5D}, {75, 13, ' ', 0x5D},
    };
    ExpectCells(Console::Vga().cells.data(), cells, "path dialog");
}

}  // namespace
