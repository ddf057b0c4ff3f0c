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
#include "console/core/NumberText.h"
#include "drawer/MenuDrawer.h"
#include "enemies/EnemyEditor.h"
#include "formats/vexdat/ResourceImage.h"
#include "mailer/Mailer.h"
#include "players/PlayerEditor.h"
#include "shell/Configuration.h"

namespace {

constexpr int kLineCount = 5;
constexpr int kLineWidth = 78;  // visible characters: the bar spans columns 2 to 79
constexpr int kQuitLine = 5;

constexpr std::array<std::string_view, kLineCount> kLineTexts = {
    " `%E`7dit `%LORD P`7layers `%S`7tatistics",
    " `%E`7dit `%LORD E`7nemy `!& `%M`7onster `%S`7ettings",
    " `%LORDTXT`7.`%DAT `!& `%LORDEXT`7.`%DAT M`7enu`!/`%A`7nsi `%E`7ditor "
    "`!(`%LORDEXT`7.`%DAT `7is for `%LORD`!3`7.`!5`!+)",
    " `%LORD M`7ailer",
    " `%Q`7uit `%V`7exillum `%V`!1`7.`!60",
};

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
std::array<std::string, kLineCount> lines;
int sel = 1;
int prev = kQuitLine;
bool redraw = true;
bool quit = false;
uint16_t rememberedButtons = 0;
int rows = 25;
PaletteBytes startupPalette{};
bool startedWith9DotCells = false;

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
    WriteColoured(lines[static_cast<size_t>(line - 1)]);
}

void ShowEditorFont() { LoadFont(&ResourceImage().EditorFont[0], 4095); }

void ShowConfiguredPalette() { Screen::SetPalette(Configuration().Palette.data(), 0, 256); }

// Blank screen in the user's own cell width, palette and character set.
void ClearToUserDisplay() {
    Screen::SetColor(7);
    ClearTextWindow();
    if (startedWith9DotCells) Screen::Set9DotCells();
    Screen::SetPalette(startupPalette.data(), 0, 256);
    LoadFont(&ResourceImage().StandardFont[0], 4095);
}

// And back: the editor's own, the pointer on the menu lines again.
void ClearToEditorDisplay() {
    Screen::SetColor(7);
    ClearTextWindow();
    Screen::Set8DotCells();
    ShowConfiguredPalette();
    ShowEditorFont();
    Screen::ShowCursor(false);
    if (MousePresent) Mouse::SetArea(2, 2, 79, 6);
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
    Screen::Box(1, 1, 80, 7, 6);
    Screen::SetColors(8, 7);
    Screen::Box(1, 8, 80, 10, 6);
    Screen::SetColors(9, 1);
    Screen::Box(1, 11, 80, rows, 6);
    for (int line = 1; line <= kLineCount; ++line) WriteLine(line, 15, 1);
    SetTextWindow(3, 12, 78, rows - 1);
    MoveCursor(1, 1);
    for (const std::string& credit : Credits()) WriteColoured(credit);
    SetTextWindow(1, 1, 80, rows);
    sel = 1;
    prev = kQuitLine;
    quit = false;
    redraw = true;
}

void Redraw() {
    if (MousePresent) Mouse::Hide();
    WriteLine(prev, 15, 1);
    WriteLine(sel, 15, 7);
    MoveCursor(3, rows - 1);
    Screen::SetColors(15, 1);
    WriteColoured("`%A`7vailable `%M`7emory: `!" + GroupedNumber(FreeMemory()) + " `7bytes");
    redraw = false;
    if (MousePresent) Mouse::Show();
}

// The drawer draws in VEX.DAT's standard font and shows its help in the
// editor's own; it is released without a Done of its own.
class DrawerTool {
public:
    void Init() { drawer_.Init({&ResourceImage().EditorFont, &ResourceImage().StandardFont}); }
    void Run() { drawer_.Run(); }
    void Done() {}

private:
    MenuDrawer drawer_;
};

// The drawer shows menus as LORD players see them: the user's own display.
enum class ToolDisplay { Editor, User };

// The tool protocol: the menu's screen kept in slot 1 around the tool.
template <class Tool>
void RunTool(ToolDisplay display = ToolDisplay::Editor) {
    if (MousePresent) Mouse::Hide();
    Screen::SaveScreen(1);
    if (display == ToolDisplay::User) ClearToUserDisplay();
    Tool tool;
    tool.Init();
    tool.Run();
    tool.Done();
    if (display == ToolDisplay::User) ClearToEditorDisplay();
    Screen::RestoreScreen(1);
    if (MousePresent) Mouse::Show();
}

void Choose(int line) {
    switch (line) {
        case 1:
            RunTool<PlayerEditor>();
            break;
        case 2:
            RunTool<EnemyEditor>();
            break;
        case 3:
            RunTool<DrawerTool>(ToolDisplay::User);
            break;
        case 4:
            RunTool<Mailer>();
            break;
        default:
            quit = true;
            break;
    }
}

void MouseStep() {
    const MouseEvents seen = Mouse::Step(rememberedButtons);
    if (seen.rowChanged) {
        prev = sel;
        sel = MouseY / 8;
        redraw = true;
    }
    if (seen.pressed) {
        prev = sel;
        Choose(sel);
    }
}

void KeyStep() {
    redraw = true;
    const PcKey key = ReadPcKey();
    if (key.extended) {
        if (key.code == kScanDown) {
            prev = sel;
            sel = sel >= kLineCount ? 1 : sel + 1;
        } else if (key.code == kScanUp) {
            prev = sel;
            sel = sel <= 1 ? kLineCount : sel - 1;
        }
    } else if (key.code == kKeyEnter) {
        Choose(sel);
    }
}

}  // namespace

namespace MainMenu {

void Init() {
    rows = Screen::Rows();
    for (int i = 0; i < kLineCount; ++i) lines[static_cast<size_t>(i)] = Padded(kLineTexts[static_cast<size_t>(i)]);
    CheckMouse();
    Screen::SetColor(7);
    ClearTextWindow();
    startedWith9DotCells = Screen::Is9DotCells();
    Screen::Set8DotCells();
    Screen::GetPalette(startupPalette.data(), 0, 256);
    ShowEditorFont();
    ReadConfiguration();
    ShowConfiguredPalette();
    Screen::Set8DotCells();
    Screen::ShowCursor(false);
    Draw();
    TakeLordDirectory();
}

void Run() {
    if (MousePresent) Mouse::Show();
    rememberedButtons = 0;
    if (MousePresent) Mouse::SetArea(2, 2, 79, 6);
    while (!quit) {
        if (redraw) Redraw();
        if (MousePresent) MouseStep();
        if (KeyWaiting()) KeyStep();
    }
}

void Done() {
    if (MousePresent) {
        Mouse::Hide();
        Mouse::SetArea(1, 1, 80, rows);
    }
    ClearToUserDisplay();
    Screen::ShowCursor(true);
}

}  // namespace MainMenu
