#include "shell/MainMenu.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/ColourText.h"
#include "console/FreeMemory.h"
#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "drawer/MenuDrawer.h"
#include "formats/vexdat/ResourceImage.h"
#include "mailer/Mailer.h"
#include "records/EnemyLayout.h"
#include "records/PlayerLayout.h"
#include "records/RecordEditor.h"
#include "shell/Configuration.h"
#include "shell/MoreEditors.h"
#include "shell/ToolProtocol.h"
#include "text/NumberText.h"

namespace {

constexpr int kLineWidth = 78;  // visible characters: the bar spans columns 2 to 79

// Where the pointer may go while the menu is shown: the six lines.
constexpr int kAreaLeft = 2, kAreaTop = 2, kAreaRight = 79, kAreaBottom = 7;

void PointerOnTheLines() {
    if (MousePresent) Mouse::SetArea(kAreaLeft, kAreaTop, kAreaRight, kAreaBottom);
}

// The drawer shows menus as LORD players see them: the user's own display.
enum class ToolDisplay { Editor, User };

// The drawer draws in VEX.DAT's standard font and shows its help in the
// editor's own.
class DrawerTool {
public:
    explicit DrawerTool(const StateFolder& state) : drawer_(state) {}
    void Init() { drawer_.Init({&ResourceImage().EditorFont, &ResourceImage().StandardFont}); }
    void Run() { drawer_.Run(); }

private:
    MenuDrawer drawer_;
};

// One line of the menu: its text, the tool it opens and the display that
// tool needs. A line without a tool is Quit.
struct MenuLine {
    std::string_view text;
    void (*open)(const StateFolder& state);
    ToolDisplay display;
};

constexpr std::array<MenuLine, 6> kLines = {{
    {" `%E`7dit `%LORD P`7layers `%S`7tatistics", (Open<RecordEditor, kPlayerLayout>), ToolDisplay::Editor},
    {" `%E`7dit `%LORD E`7nemy `!& `%M`7onster `%S`7ettings", (Open<RecordEditor, kEnemyLayout>), ToolDisplay::Editor},
    {" `%LORDTXT`7.`%DAT `!& `%LORDEXT`7.`%DAT M`7enu`!/`%A`7nsi `%E`7ditor "
     "`!(`%LORDEXT`7.`%DAT `7is for `%LORD`!3`7.`!5`!+)",
     Open<DrawerTool>, ToolDisplay::User},
    {" `%LORD M`7ailer", Open<Mailer>, ToolDisplay::Editor},
    {" `%M`7ore `%LORD D`7ata `%E`7ditors", OpenMoreEditors, ToolDisplay::Editor},
    {" `%Q`7uit `%V`7exillum `%V`!1`7.`!60", nullptr, ToolDisplay::Editor},
}};
constexpr int kLineCount = static_cast<int>(kLines.size());

// A rule of "\xC4" that fades from white to black and back.
std::string Rule(int edge, int middle) {
    std::string e = RepeatChar(edge, '\xC4');
    return "`%" + e + "`!" + e + "`9" + e + "`^" + RepeatChar(middle, '\xC4') + "`9" + e + "`!" + e + "`%" + e;
}

// Each ends in a line end but the last.
std::array<std::string, 10> Credits() {
    return {
        "`%V`7exillum `!1.60 `7- the LORD data toolkit of the `%V`7exillum developers\r\n",
        Rule(2, 33) + "\r\n",
        "`7Written by the `%V`7exillum developers, free software under the MIT licence\r\n",
        "\r\n",
        "`%LORD `7is the work of `%LORD's author`7, published by `%LORD's publisher\r\n",
        "\r\n",
        "`%T`7hanx `%G`7o `%T`7o:\r\n",
        Rule(1, 6) + "\r\n",
        "  `%LORD's author `7for creating `%LORD`7, a game still played today,\r\n",
        "  `7and for publishing its data structures, which made this toolkit possible.",
    };
}

// Program-wide menu and display state.
struct MenuState {
    std::array<std::string, kLineCount> lines;  // padded to kLineWidth
    int sel = 1;
    int prev = kLineCount;
    bool redraw = true;
    bool quit = false;
    uint16_t rememberedButtons = 0;
    int rows = 25;
    PaletteBytes startupPalette{};
    bool startedWith9DotCells = false;
};
MenuState menu;

int VisibleLength(std::string_view text) {
    int length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '`')
            ++i;
        else
            ++length;
    }
    return length;
}

std::string Padded(std::string_view text) {
    return std::string(text) + RepeatChar(kLineWidth - VisibleLength(text), ' ');
}

void WriteLine(int line, int fore, int back) {
    Screen::SetColors(fore, back);
    MoveCursor(2, line + 1);
    WriteColoured(menu.lines[static_cast<size_t>(line - 1)]);
}

void ShowEditorFont() { LoadFont(ResourceImage().EditorFont.data(), 4095); }

void ShowConfiguredPalette() { Screen::SetPalette(Configuration().Palette.data(), 0, 256); }

// Blank screen in the user's own cell width, palette and character set.
void ClearToUserDisplay() {
    Screen::SetColor(7);
    ClearTextWindow();
    if (menu.startedWith9DotCells) Screen::Set9DotCells();
    Screen::SetPalette(menu.startupPalette.data(), 0, 256);
    LoadFont(ResourceImage().StandardFont.data(), 4095);
}

// And back: the editor's own.
void ClearToEditorDisplay() {
    Screen::SetColor(7);
    ClearTextWindow();
    Screen::Set8DotCells();
    ShowConfiguredPalette();
    ShowEditorFont();
    Screen::ShowCursor(false);
}

void CheckMouse() {
    PutText("Checking for mouse...");
    Mouse::Init();
    int buttons = MouseButtonCount & 0xFF;
    MousePresent = buttons >= 1 && buttons <= 3;
    if (MousePresent) {
        PutText("Passed :)\r\n");
    } else {
        PutText("Failed :_(\r\n");
        PutText("Mouse not detected, mouse support not enabled\r\n");
    }
}

void Draw() {
    Screen::SetColors(9, 1);
    Screen::Box(1, 1, 80, kLineCount + 2, 6);
    Screen::SetColors(8, 7);
    Screen::Box(1, kLineCount + 3, 80, kLineCount + 5, 6);
    Screen::SetColors(9, 1);
    Screen::Box(1, kLineCount + 6, 80, menu.rows, 6);
    for (int line = 1; line <= kLineCount; ++line) WriteLine(line, 15, 1);
    SetTextWindow(3, kLineCount + 7, 78, menu.rows - 1);
    MoveCursor(1, 1);
    for (const std::string& credit : Credits()) WriteColoured(credit);
    SetTextWindow(1, 1, 80, menu.rows);
}

void Redraw() {
    const HiddenPointer hidden;
    WriteLine(menu.prev, 15, 1);
    WriteLine(menu.sel, 15, 7);
    MoveCursor(3, menu.rows - 1);
    Screen::SetColors(15, 1);
    WriteColoured("`%A`7vailable `%M`7emory: `!" + GroupedNumber(FreeMemory()) + " `7bytes");
    menu.redraw = false;
}

// The menu's screen is kept in slot 1 around the tool. The editors put the
// pointer back on their own line; the lines' area is the menu's to restore.
void Choose(const StateFolder& state, int line) {
    const MenuLine& chosen = kLines[static_cast<size_t>(line - 1)];
    if (chosen.open == nullptr) {
        menu.quit = true;
        return;
    }
    const HiddenPointer hidden;
    Screen::SaveScreen(1);
    if (chosen.display == ToolDisplay::User) ClearToUserDisplay();
    chosen.open(state);
    if (chosen.display == ToolDisplay::User) ClearToEditorDisplay();
    PointerOnTheLines();
    Screen::RestoreScreen(1);
    // A click made inside the tool is no click on the menu, nor is a button
    // still held from it.
    if (MousePresent) {
        Mouse::ForgetPresses();
        menu.rememberedButtons = Mouse::HeldButtons();
    }
}

void MouseStep(const StateFolder& state) {
    const MouseEvents seen = Mouse::Step(menu.rememberedButtons);
    if (seen.rowChanged) {
        menu.prev = menu.sel;
        menu.sel = MouseY / 8;
        menu.redraw = true;
    }
    if (seen.pressed) {
        menu.prev = menu.sel;
        Choose(state, menu.sel);
    }
}

void KeyStep(const StateFolder& state) {
    menu.redraw = true;
    const PcKey key = ReadPcKey();
    if (key.extended) {
        if (key.code == kScanDown) {
            menu.prev = menu.sel;
            menu.sel = menu.sel >= kLineCount ? 1 : menu.sel + 1;
        } else if (key.code == kScanUp) {
            menu.prev = menu.sel;
            menu.sel = menu.sel <= 1 ? kLineCount : menu.sel - 1;
        }
    } else if (key.code == kKeyEnter) {
        Choose(state, menu.sel);
    }
}

}  // namespace

namespace MainMenu {

void Init(const std::string& configFile) {
    menu = {};
    menu.rows = Screen::Rows();
    for (size_t i = 0; i < kLines.size(); ++i) menu.lines[i] = Padded(kLines[i].text);
    CheckMouse();
    Screen::SetColor(7);
    ClearTextWindow();
    menu.startedWith9DotCells = Screen::Is9DotCells();
    Screen::Set8DotCells();
    Screen::GetPalette(menu.startupPalette.data(), 0, 256);
    ShowEditorFont();
    ReadConfiguration(configFile);
    ShowConfiguredPalette();
    Screen::Set8DotCells();
    Screen::ShowCursor(false);
    Draw();
    TakeLordDirectory();
}

void Run(const StateFolder& state) {
    if (MousePresent) Mouse::Show();
    menu.rememberedButtons = 0;
    PointerOnTheLines();
    while (!menu.quit) {
        if (menu.redraw) Redraw();
        if (MousePresent) MouseStep(state);
        if (KeyWaiting()) KeyStep(state);
    }
}

void Done() {
    if (MousePresent) {
        Mouse::Hide();
        Mouse::SetArea(1, 1, 80, menu.rows);
    }
    ClearToUserDisplay();
    Screen::ShowCursor(true);
}

}  // namespace MainMenu
