// The main menu on the headless host, in a directory holding VEX.CFG.
#include "shell/MainMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "console/KeyCodes.h"
#include "console/Mouse.h"
#include "console/Screen.h"
#include "console/Startup.h"
#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "files/LordDirectory.h"
#include "formats/config/ConfigRecord.h"
#include "formats/vexdat/ResourceImage.h"
#include "shell/Configuration.h"
#include "tests/support/ToolScreenTest.h"

namespace {

constexpr uint8_t kHighlight = 0x7F, kPlain = 0x1F;

class MainMenuScreen : public ToolScreenTest {
protected:
    // Each pass of the menu's loop pumps input twice (the pointer poll and
    // the key check), so a state meant for one whole pass is scripted twice.
    void Pass(int column, int row, uint8_t buttons) const {
        host_->AddPointer(column, row, buttons);
        host_->AddPointer(column, row, buttons);
    }
    void SetUp() override {
        dir_.Enter();
        config_ = ConfigRecord::NewDefault();
        config_.Palette[3 * 7] = 11;  // differs from the display's own palette
        config_.LordPath.Set("lord\\");
        dir_.Write(kConfigFileName, config_.ToBytes());
        std::filesystem::create_directory(dir_ / "lord");
        ResourceImage().EditorFont.fill(0x11);
        ResourceImage().StandardFont.fill(0x22);
    }

    void Start(int rows, int buttons) {
        StartConsole(rows, buttons);
        userPalette_ = Console::Vga().palette;
    }
    // Runs the menu until the script is used up.
    void RunUntilScriptEnds() {
        MainMenu::Init(dir_ / kConfigFileName);
        EXPECT_THROW(MainMenu::Run(dir_.AsStateFolder()), ScriptExhausted);
    }
    int HighlightedLine() const {
        int found = 0;
        for (int line = 1; line <= 6; ++line) {
            uint8_t attr = host_->AttrAt(3, line + 1);
            if (attr == kHighlight)
                found = found ? -1 : line;
            else
                EXPECT_EQ(attr, kPlain) << "line " << line;
        }
        return found;
    }

    ConfigRecord config_;
    PaletteBytes userPalette_{};
};

TEST_F(MainMenuScreen, SetsUpTheEditorsDisplayAndDrawsTheMenu) {
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        Start(rows, 0);
        RunUntilScriptEnds();
        EXPECT_EQ(host_->Lines(), (std::vector<std::string>{"Checking for mouse...Failed :_(",
                                                            "Mouse not detected, mouse support not enabled"}));
        const Display& vga = Console::Vga();
        EXPECT_FALSE(vga.nineDotCells);
        EXPECT_EQ(vga.palette, config_.Palette);
        EXPECT_EQ(vga.font, ResourceImage().EditorFont);
        EXPECT_TRUE(vga.CursorHidden());
        EXPECT_EQ(LordDirectory(), "lord\\");

        EXPECT_EQ(Text(1, 1, 2), "\xDA\xC4");
        EXPECT_EQ(Text(2, 2, 78), " Edit LORD Players Statistics" + std::string(49, ' '));
        EXPECT_EQ(Text(2, 4, 78), " LORDTXT.DAT & LORDEXT.DAT Menu/Ansi Editor (LORDEXT.DAT is for LORD3.5+)     ");
        EXPECT_EQ(Text(2, 6, 78), " More LORD Data Editors" + std::string(55, ' '));
        EXPECT_EQ(Text(2, 7, 20), " Quit Vexillum V1.60");
        EXPECT_EQ(Text(1, 8, 2), "\xC0\xCD") << "the frame one row taller";
        EXPECT_EQ(host_->AttrAt(3, 2), 0x7F) << "a capital of line 1, highlighted";
        EXPECT_EQ(host_->AttrAt(4, 2), 0x78) << "colour 7 on light grey reads as dark grey";
        EXPECT_EQ(host_->AttrAt(2, 10), 0x78) << "the empty band";
        EXPECT_EQ(Text(3, 14, 46), std::string(45, '\xC4') + " ");
        EXPECT_EQ(Text(3, 20, 13), std::string(12, '\xC4') + " ");
        EXPECT_EQ(Text(3, 21, 2), "  ");
        EXPECT_EQ(Text(3, 23, 3), "   ") << "the last credit line has no line end";
        EXPECT_EQ(Text(3, rows - 1, 18), "Available Memory: ");
        // The machine's figure, in bytes: thousands at least, in groups of three.
        EXPECT_TRUE(
            std::regex_search(host_->RowText(rows - 1).substr(20), std::regex("^[1-9][0-9]{0,2}(,[0-9]{3})+ bytes ")))
            << host_->RowText(rows - 1);
        EXPECT_EQ(Text(80, rows, 1), "\xD9");
    }
}

TEST_F(MainMenuScreen, ArrowsMoveTheHighlightAroundAndOtherKeysDoNot) {
    const struct {
        std::vector<uint8_t> scans;  // 0: the Esc key
        int line;
    } cases[] = {
        {{}, 1},
        {{kScanDown}, 2},
        {{kScanUp}, 6},
        {{kScanUp, kScanDown}, 1},
        {{kScanDown, kScanDown, kScanDown, kScanDown, kScanDown, kScanDown}, 1},
        {{0, kScanF1, kScanHome}, 1},  // Esc, F1, Home
    };
    for (const auto& c : cases) {
        Start(25, 0);
        for (uint8_t scan : c.scans) {
            if (scan == 0)
                host_->AddKey(27);
            else
                host_->AddExtended(scan);
        }
        RunUntilScriptEnds();
        EXPECT_EQ(HighlightedLine(), c.line) << testing::PrintToString(c.scans);
    }
}

TEST_F(MainMenuScreen, ToolsReturnToTheSameScreenAndQuitGivesTheUsersDisplayBack) {
    Start(25, 0);
    host_->AddKey(13);  // players: no PLAYER.DAT, so its box
    host_->AddKey('x');
    host_->AddExtended(kScanDown);
    host_->AddKey(13);              // monsters: no LENEMY.DAT, so its box
    host_->AddExtended(kScanDown);  // both halves of the key that closes it are taken
    host_->AddExtended(kScanUp);
    host_->AddExtended(kScanUp);
    host_->AddKey(13);  // Quit
    MainMenu::Init(dir_ / kConfigFileName);
    MainMenu::Run(dir_.AsStateFolder());
    EXPECT_EQ(HighlightedLine(), 6);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "lord/PLAYER.DAT"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "lord/LENEMY.DAT"));
    MainMenu::Done();
    const Display& vga = Console::Vga();
    EXPECT_TRUE(vga.nineDotCells);
    EXPECT_EQ(vga.palette, userPalette_);
    EXPECT_EQ(vga.font, ResourceImage().StandardFont);
    EXPECT_FALSE(vga.CursorHidden());
    EXPECT_EQ(host_->AttrAt(40, 12), 0x07);
}

TEST_F(MainMenuScreen, TheFifthLineOpensASmallMenuOfTheOtherEditors) {
    Start(25, 0);
    host_->AddExtended(kScanUp);
    host_->AddExtended(kScanUp);
    host_->AddKey(13);
    RunUntilScriptEnds();
    EXPECT_EQ(Text(22, 10, 38), " Weapons (WEAPONS.DAT)" + std::string(16, ' '));
    EXPECT_EQ(Text(22, 11, 38), " Armour (ARMOR.DAT)" + std::string(19, ' '));
    EXPECT_EQ(Text(22, 12, 38), " Masters (TRAINERS.DAT)" + std::string(15, ' '));
    EXPECT_EQ(Text(22, 13, 38), " Normal Fight Lines (NORMSAY.DAT)" + std::string(5, ' '));
    EXPECT_EQ(Text(22, 14, 38), " Good Fight Lines (GOODSAY.DAT)" + std::string(7, ' '));
    EXPECT_EQ(Text(22, 15, 38), " Bad Fight Lines (BADSAY.DAT)" + std::string(9, ' '));
    EXPECT_EQ(Text(22, 16, 38), " Male Looks (MLOOKS.DAT)" + std::string(14, ' '));
    EXPECT_EQ(Text(22, 17, 38), " Female Looks (FLOOKS.DAT)" + std::string(12, ' '));
    EXPECT_EQ(host_->AttrAt(23, 10), 0x7F) << "the first one highlighted";
    EXPECT_EQ(host_->AttrAt(23, 11), 0x1F);

    // Armour without its file: the box, then Esc back to the main menu and Quit below.
    Start(25, 0);
    host_->AddExtended(kScanUp);
    host_->AddExtended(kScanUp);
    host_->AddKey(13);
    host_->AddExtended(kScanDown);
    host_->AddKey(13);
    host_->AddKey('x');
    host_->AddKey(27);
    host_->AddExtended(kScanDown);
    host_->AddKey(13);
    MainMenu::Init(dir_ / kConfigFileName);
    EXPECT_NO_THROW(MainMenu::Run(dir_.AsStateFolder()));
    EXPECT_EQ(HighlightedLine(), 6);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "lord/ARMOR.DAT"));

    // By keys with a mouse that is not moved: Esc leaves the menu on its fifth line, Quit below.
    Start(25, 3);
    host_->AddExtended(kScanUp);
    host_->AddExtended(kScanUp);
    host_->AddKey(13);
    host_->AddKey(27);
    host_->AddExtended(kScanDown);
    host_->AddKey(13);
    MainMenu::Init(dir_ / kConfigFileName);
    EXPECT_NO_THROW(MainMenu::Run(dir_.AsStateFolder()));
    EXPECT_EQ(HighlightedLine(), 6);
}

TEST_F(MainMenuScreen, TheDrawerRunsOnTheUsersDisplayWithBlinkingAndGivesTheEditorsBack) {
    dir_.Write("lord/LORDTXT.DAT", {'@', '#', 'M', '\r', '\n'});
    // The display while the drawer waits for a key, or after it was left.
    auto openDrawer = [this](bool thenLeave) {
        Start(25, 0);
        host_->AddExtended(kScanDown);
        host_->AddExtended(kScanDown);
        host_->AddKey(13);
        if (thenLeave) host_->AddExtended(kScanAltX);
        RunUntilScriptEnds();
        return Console::Vga();
    };
    const Display inside = openDrawer(false);
    EXPECT_TRUE(inside.nineDotCells);
    EXPECT_EQ(inside.palette, userPalette_);
    EXPECT_EQ(inside.font, ResourceImage().StandardFont);
    EXPECT_FALSE(inside.brightBackgrounds) << "bit 7 blinks on the canvas";

    const Display after = openDrawer(true);
    EXPECT_FALSE(after.nineDotCells);
    EXPECT_NE(after.palette, userPalette_);
    EXPECT_EQ(after.font, ResourceImage().EditorFont);
    EXPECT_TRUE(after.brightBackgrounds);
    EXPECT_TRUE(after.CursorHidden());
    EXPECT_EQ(HighlightedLine(), 3);
}

TEST_F(MainMenuScreen, PointerPicksTheLineUnderItAndAHeldButtonStartsOneTool) {
    Start(25, 3);
    Pass(10, 4, 0);  // line 3
    Pass(60, 4, 0);  // sideways only
    RunUntilScriptEnds();
    EXPECT_EQ(HighlightedLine(), 3);

    Start(25, 3);
    host_->AddPointer(10, 2, 1);  // line 1, pressed: the player editor's box
    host_->AddKey('x');
    host_->AddPointer(10, 2, 1);
    Pass(10, 2, 1);  // still held
    Pass(10, 7, 1);  // held onto Quit: nothing yet
    Pass(10, 7, 0);
    Pass(10, 7, 1);  // pressed on Quit
    MainMenu::Init(dir_ / kConfigFileName);
    EXPECT_NO_THROW(MainMenu::Run(dir_.AsStateFolder()));
    EXPECT_EQ(host_->ScriptLeft(), 0u);
    MainMenu::Done();
}

TEST_F(MainMenuScreen, ThePointerChoosesInTheSmallMenuAndTheMenuKeepsItsLine) {
    Start(25, 3);
    Pass(10, 6, 0);   // line 5
    Pass(10, 6, 1);   // pressed: the small menu
    Pass(30, 11, 1);  // still held, onto Armour
    Pass(30, 11, 0);
    Pass(30, 11, 1);  // pressed: no ARMOR.DAT, so its box
    host_->AddKey('x');
    Pass(30, 11, 0);
    host_->AddKey(27);
    RunUntilScriptEnds();
    EXPECT_EQ(HighlightedLine(), 5);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "lord/ARMOR.DAT"));
    EXPECT_EQ(Console::MouseHw().Y(), 40) << "the pointer back on line 5";

    // An editor chosen from below its fields starts on its first, not on the nearest.
    Start(25, 3);
    dir_.Write("lord/WEAPONS.DAT", std::vector<uint8_t>(15 * 264, 0));
    Pass(10, 6, 1);
    Pass(30, 10, 0);
    Pass(30, 10, 1);     // Weapons
    host_->AddKey('z');  // a key the editor ignores: a pass of its loop, the pointer left alone
    RunUntilScriptEnds();
    EXPECT_EQ(Text(3, 3, 5), " Name");
    EXPECT_EQ(host_->AttrAt(3, 3), 0x9F) << "the first field highlighted";
    EXPECT_EQ(host_->AttrAt(3, 5), 0x1F);
}

// The drawer reads no mouse: a click inside it, on the rows of Quit or of
// the drawer's own line, is not acted on once the menu is back.
TEST_F(MainMenuScreen, AClickInsideTheDrawerIsNotTakenByTheMenu) {
    dir_.Write("lord/LORDTXT.DAT", {'@', '#', 'M', '\r', '\n'});
    for (int row : {7, 4}) {
        SCOPED_TRACE(row);
        Start(25, 3);
        host_->AddExtended(kScanDown);
        host_->AddExtended(kScanDown);
        host_->AddKey(13);
        host_->AddPointer(10, row, 1);
        host_->AddPointer(10, row, 0);
        host_->AddExtended(kScanAltX);
        host_->AddPointer(10, row, 0);  // the menu's first poll
        host_->AddPointer(10, row, 0);
        RunUntilScriptEnds();  // Quit would end the menu before the script does
        EXPECT_TRUE(Console::Vga().brightBackgrounds) << "the drawer is not open again";
    }
}

}  // namespace
