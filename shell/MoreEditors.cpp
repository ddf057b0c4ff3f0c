#include "shell/MoreEditors.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/ColourText.h"
#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "lines/LineListScreen.h"
#include "records/MasterLayout.h"
#include "records/RecordEditor.h"
#include "records/ShopLayout.h"
#include "shell/ToolProtocol.h"
#include "text/ColourCodes.h"

namespace {

struct Editor {
    std::string_view text;
    void (*open)(const StateFolder& state);
};

constexpr char kNormalLines[] = "NORMSAY.DAT", kGoodLines[] = "GOODSAY.DAT", kBadLines[] = "BADSAY.DAT",
               kMaleLooks[] = "MLOOKS.DAT", kFemaleLooks[] = "FLOOKS.DAT";
template <const char* fileName>
void OpenLines(const StateFolder& state) {
    EditLineFile(state, fileName);
}

// Each editor is one line here.
constexpr std::array kEditors = {
    Editor{" `%W`7eapons `!(`%WEAPONS`7.`%DAT`!)", Open<RecordEditor, kWeaponLayout>},
    Editor{" `%A`7rmour `!(`%ARMOR`7.`%DAT`!)", Open<RecordEditor, kArmourLayout>},
    Editor{" `%M`7asters `!(`%TRAINERS`7.`%DAT`!)", Open<RecordEditor, kMasterLayout>},
    Editor{" `%N`7ormal Fight Lines `!(`%NORMSAY`7.`%DAT`!)", OpenLines<kNormalLines>},
    Editor{" `%G`7ood Fight Lines `!(`%GOODSAY`7.`%DAT`!)", OpenLines<kGoodLines>},
    Editor{" `%B`7ad Fight Lines `!(`%BADSAY`7.`%DAT`!)", OpenLines<kBadLines>},
    Editor{" `%M`7ale Looks `!(`%MLOOKS`7.`%DAT`!)", OpenLines<kMaleLooks>},
    Editor{" `%F`7emale Looks `!(`%FLOOKS`7.`%DAT`!)", OpenLines<kFemaleLooks>},
};
constexpr int kCount = static_cast<int>(kEditors.size());

// Over the main menu's band, the lines inside a frame.
constexpr int kLeft = 21, kTop = 9, kWidth = 38;
// The slot the screen is kept in around an editor; the main menu's is 1.
constexpr int kSlot = 2;

void WriteLine(int line, int back) {
    const std::string_view text = kEditors[static_cast<size_t>(line - 1)].text;
    Screen::SetColors(15, back);
    MoveCursor(kLeft + 1, kTop + line);
    WriteColoured(std::string(text) + RepeatChar(kWidth - static_cast<int>(WithoutColourCodes(text).size()), ' '));
}

void Draw(int selected) {
    const HiddenPointer hidden;
    Screen::SetColors(9, 1);
    Screen::Box(kLeft, kTop, kLeft + kWidth + 1, kTop + kCount + 1, 6);
    for (int line = 1; line <= kCount; ++line) WriteLine(line, line == selected ? 7 : 1);
}

void PointerOnTheLines() {
    if (MousePresent) Mouse::SetArea(kLeft + 1, kTop + 1, kLeft + kWidth, kTop + kCount);
}

// Anywhere on the screen, to a cell counted from 0.
void PointerTo(int column, int row) {
    Mouse::SetArea(1, 1, 80, Screen::Rows());
    Mouse::MoveTo(column, row);
}

void Choose(const StateFolder& state, int line, uint16_t& buttons) {
    {
        const HiddenPointer hidden;
        Screen::SaveScreen(kSlot);
    }
    // Confined to the editor's fields, the pointer comes to the first, not
    // to the one nearest the row this menu left it on; and back on the line.
    if (MousePresent) PointerTo(0, 0);
    kEditors[static_cast<size_t>(line - 1)].open(state);
    Screen::RestoreScreen(kSlot);
    if (MousePresent) {
        PointerTo(kLeft, kTop + line - 1);
        PointerOnTheLines();
        Mouse::ForgetPresses();
        buttons = Mouse::HeldButtons();
    }
}

}  // namespace

void OpenMoreEditors(const StateFolder& state) {
    // The main menu finds the pointer where it left it, on the same line.
    const int pointerColumn = MouseX / 8 - 1, pointerRow = MouseY / 8 - 1;
    int selected = 1;
    uint16_t buttons = MousePresent ? Mouse::HeldButtons() : 0;
    SetTextWindow(1, 1, 80, Screen::Rows());
    PointerOnTheLines();
    if (MousePresent) Mouse::Show();
    bool redraw = true;
    for (;;) {
        if (redraw) Draw(selected);
        redraw = false;
        if (MousePresent) {
            const MouseEvents seen = Mouse::Step(buttons);
            const int under = MouseY / 8 + 1 - kTop;
            if (seen.rowChanged && under >= 1 && under <= kCount) {
                selected = under;
                redraw = true;
            }
            if (seen.pressed) {
                Choose(state, selected, buttons);
                redraw = true;
            }
        }
        if (!KeyWaiting()) continue;
        redraw = true;
        const PcKey key = ReadPcKey();
        if (key.extended && key.code == kScanDown) selected = selected >= kCount ? 1 : selected + 1;
        if (key.extended && key.code == kScanUp) selected = selected <= 1 ? kCount : selected - 1;
        if (!key.extended && key.code == kKeyEnter) Choose(state, selected, buttons);
        if (!key.extended && key.code == kKeyEsc) break;
    }
    if (MousePresent) {
        Mouse::Hide();
        PointerTo(pointerColumn, pointerRow);
        // Noted where it is back, so the menu's next step sees no move: its line stays the one chosen by keys.
        Mouse::Poll();
    }
}
