/*
 * Runs the whole setup program on a headless host, against a VEX.CFG in a test directory, and
 * checks the file, the display and the way the run ended. Keys are queued before RunSetup, since
 * it reads them from the script until it is left. When they run out it ends with ScriptExhausted,
 * which lets a test look at the screen as it stood in mid-run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "console/Startup.h"
#include "console/core/Console.h"
#include "console/core/ProgramEnd.h"
#include "console/host/headless/HeadlessHost.h"
#include "files/ProgramFolders.h"
#include "formats/config/ConfigRecord.h"
#include "saving/UnsavedEdits.h"
#include "setup/MenuBar.h"
#include "setup/SetupFlow.h"
#include "tests/support/CellChecks.h"
#include "tests/support/TestDirectory.h"

namespace {

// A record as another program might have left it: header, reserved texts,
// bytes behind the texts' characters, and a tail behind the record.
std::vector<uint8_t> UsedConfig() {
    std::vector<uint8_t> bytes(1200);
    // Neighbouring bytes differ, so a byte that is lost or moved shows up in a comparison. The
    // record takes the first 1095 bytes; the other 105 are the tail.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    bytes[0] = 10;
    bytes[75] = 30;
    bytes[106] = 0;
    // VGA palette components have 6 bits, so the pattern is cut to 0..63: for byte 137 it gives
    // 962, stored as 194, which becomes 2 here.
    for (int i = 137; i < 137 + 768; ++i) bytes[i] &= 63;
    // The length byte comes first, then the characters: 8 of them from 906. Bytes 914 to 972 keep
    // the pattern, as leftovers behind the text.
    bytes[905] = 8;
    std::copy_n("D:\\LORD\\", 8, bytes.begin() + 906);
    bytes[973] = 60;
    bytes[1034] = 5;
    return bytes;
}

TEST(SetupFlow, EveryWayOutWritesTheDefaultsAndRestoresTheDisplay) {
    const struct {
        std::string name;
        bool nineDots;
        std::vector<uint8_t> keys;  // PC codes, 0 before an extended code
        std::string lordPath;
    } cases[] = {
        {"Esc", true, {kKeyEsc}, "C:\\LORD\\"},
        {"Alt-X", false, {0, kScanAltX}, "C:\\LORD\\"},
        {"File / Exit", true, {0, kScanDown, kKeyEnter}, "C:\\LORD\\"},
        // Alt-] closes the about box whole: its second half is not an Esc for the menus.
        {"About, then the path", false, {kKeyEnter, 0, 27, 0, kScanRight, kKeyEnter, 'x', kKeyEnter, kKeyEsc}, "X\\"},
    };
    for (const auto& c : cases) {
        TestDirectory dir;
        HeadlessHost host;
        StartProgramConsole(host);
        if (!c.nineDots) Screen::Set8DotCells();
        // The user's screen: something on it and the cursor away from home.
        Display& vga = Console::Vga();
        vga.Char(10, 10) = 'z';
        vga.cursorX = 5;
        vga.cursorY = 7;
        Screen::Init();
        // A copy, because vga refers to the live display that RunSetup goes on to change.
        const Display before = vga;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            // The ++i takes the code after a 0 as part of the same key: in 0, 27 the 27 goes in as
            // an extended code, not as Esc. A 0 must therefore have a code behind it.
            if (c.keys[i] == 0) {
                host.AddExtended(c.keys[++i]);
            } else {
                host.AddKey(c.keys[i]);
            }
        }

        EXPECT_EQ(RunSetup(ProgramFolders::ForEditorFolder(dir.Path())), 0) << c.name;
        ConfigRecord expected = ConfigRecord::NewDefault();
        expected.LordPath.Set(c.lordPath);
        EXPECT_EQ(dir.Read("VEX.CFG"), expected.ToBytes()) << c.name;
        EXPECT_TRUE(vga.palette == before.palette) << c.name;
        EXPECT_EQ(vga.nineDotCells, c.nineDots) << c.name;
        EXPECT_TRUE(vga.cells == before.cells) << c.name;
        EXPECT_EQ(vga.cursorX, 5) << c.name;
        EXPECT_EQ(vga.cursorY, 7) << c.name;
        EXPECT_FALSE(vga.CursorHidden()) << c.name;
        EXPECT_FALSE(vga.brightBackgrounds) << c.name;
    }
}

// setup started in a directory whose VEX.CFG holds the given bytes.
class SetupOnFile : public testing::Test {
protected:
    void Start(const std::vector<uint8_t>& config) {
        dir.Write("VEX.CFG", config);
        StartProgramConsole(host);
    }
    // The leading :: reaches the free function; without it the name would find this member, which
    // takes no folder.
    int RunSetup() const { return ::RunSetup(ProgramFolders::ForEditorFolder(dir.Path())); }
    std::vector<uint8_t> Config() const { return dir.Read("VEX.CFG"); }

    TestDirectory dir;
    HeadlessHost host;
};

TEST_F(SetupOnFile, ShowsTheConfiguredPaletteAndWritesNothingBeforeLeaving) {
    const auto used = UsedConfig();
    Start(used);
    // With no key queued, setup draws its screen and stops at its first wait for input, so the
    // checks below see the display as it is while setup runs.
    EXPECT_THROW(RunSetup(), ScriptExhausted);
    const Display& vga = Console::Vga();
    EXPECT_TRUE(std::equal(vga.palette.begin(), vga.palette.end(), used.begin() + 137));
    EXPECT_FALSE(vga.nineDotCells);
    EXPECT_TRUE(vga.brightBackgrounds);
    EXPECT_TRUE(vga.CursorHidden());
    EXPECT_EQ(Config(), used);
}

TEST_F(SetupOnFile, WritesBackEveryByteOfTheRecordRead) {
    const auto used = UsedConfig();
    Start(used);
    host.AddKey(kKeyEsc);
    EXPECT_EQ(RunSetup(), 0);
    EXPECT_EQ(Config(), std::vector<uint8_t>(used.begin(), used.begin() + 1095));
}

// Edits kept when setup was ended: Enter at the offer neither applies them
// nor discards them; the answer after it does.
TEST_F(SetupOnFile, EnterAtTheOfferOfKeptEditsIsNoAnswer) {
    const auto used = UsedConfig();
    const std::vector<uint8_t> read(used.begin(), used.begin() + 1095);
    ConfigRecord kept = ConfigRecord::FromBytes(read.data());
    kept.LordPath.Set("X:\\KEPT\\");
    const std::vector<uint8_t> mine = kept.ToBytes();
    // Were the two equal, the saved file could not tell applying from discarding.
    ASSERT_NE(mine, read);
    const struct {
        uint8_t answer;
        std::vector<uint8_t> saved;
    } cases[] = {{'d', read}, {'A', mine}};
    dir.Enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A fresh host for each answer, so that no key or screen of the last round carries over.
        host = HeadlessHost{};
        dir.Write("VEX.CFG", used);
        StartProgramConsole(host);
        const std::string recovery = ProgramFolders::ForEditorFolder(dir.Path()).state.File("VEX.CFG.recovery");
        const std::vector<uint8_t> bytes = RecoveryBytes({"VEX.CFG", read, mine});
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before RunSetup looks for it.
        std::ofstream(recovery, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        host.AddKey(kKeyEnter);
        host.AddKey(c.answer);
        host.AddKey(kKeyEsc);
        EXPECT_EQ(RunSetup(), 0);
        EXPECT_EQ(host.ScriptLeft(), 0u);
        EXPECT_EQ(Config(), c.saved);
        EXPECT_FALSE(std::filesystem::exists(recovery));
    }
}

TEST_F(SetupOnFile, ShortConfigEndsWithError100BeforeAnythingIsDrawn) {
    // 137 bytes end just where the palette would begin, so reading a whole record runs out of
    // file.
    const std::vector<uint8_t> legacy(137, 0x20);
    Start(legacy);
    try {
        RunSetup();
        ADD_FAILURE() << "a 137-byte VEX.CFG was accepted";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.Number(), kErrorReadPastEnd);
    }
    EXPECT_FALSE(host.InScreenMode());
    EXPECT_EQ(Config(), legacy);
}

TEST_F(SetupOnFile, ReadOnlyConfigEndsWithAnErrorAndIsKept) {
    const auto used = UsedConfig();
    Start(used);
    std::filesystem::permissions(dir / "VEX.CFG",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    host.AddKey(kKeyEsc);
    EXPECT_THROW(RunSetup(), RunTimeError);
    EXPECT_EQ(Config(), used);
    EXPECT_FALSE(host.InScreenMode()) << "said before the menus, so no edit is lost";
    // The Esc is still in the script: setup failed before it read a key.
    EXPECT_EQ(host.ScriptLeft(), 1u);
}

}  // namespace
