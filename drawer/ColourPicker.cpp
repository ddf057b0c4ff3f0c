/*
 * Shows all 128 pairs of foreground and background in a box and lets the keys move through them.
 * The work is done on a local Choice, unpacked from the drawing colour at the start and packed
 * back only on Enter, so every other way out leaves the editor's colour alone. The grid is drawn
 * again before each key, which is how a new choice becomes visible.
 */
#include "drawer/ColourPicker.h"

#include <string>

#include "console/KeyCodes.h"
#include "console/Screen.h"
#include "text/NumberText.h"

namespace {

constexpr int kLeft = 12, kTop = 4;  // the box's top-left corner
constexpr int kRight = kLeft + 55, kBottom = kTop + 14;
// The samples take 16 * 3 = 48 columns, 16 to 63, and rows 6 to 13, inside a box that spans
// columns 12 to 67 and rows 4 to 18.
constexpr int kGridLeft = kLeft + 4, kGridTop = kTop + 2;
constexpr uint8_t kBlinkBit = 0x80;

struct Choice {
    int foreground, background;
    bool blink;
    // Foreground in bits 0 to 3, background in bits 4 to 6, blink in bit 7: 14 on 1, blinking, is
    // 14 + 16 + 128 = 158.
    uint8_t Attribute() const { return static_cast<uint8_t>(foreground | background << 4 | (blink ? kBlinkBit : 0)); }
};

// Each sample is three cells; the chosen one is framed by two pointers in
// white, or black on light grey, so they show on every background.
void DrawGrid(const Choice& choice) {
    for (int back = 0; back < 8; ++back) {
        for (int fore = 0; fore < 16; ++fore) {
            const int x = kGridLeft + fore * 3, y = kGridTop + back;
            const Choice sample{fore, back, choice.blink};
            const bool chosen = fore == choice.foreground && back == choice.background;
            Screen::SetColors(back == 7 ? 0 : 15, back);
            // Samples that are not chosen get spaces on both sides, which wipes the pointers of
            // the previous choice.
            Screen::WriteAt(x, y, chosen ? "\x10" : " ");
            Screen::WriteAt(x + 2, y, chosen ? "\x11" : " ");
            Screen::SetColor(sample.Attribute());
            Screen::WriteAt(x + 1, y, "X");
        }
    }
    Screen::SetColors(15, 1);
    // The blanks are as long as ", blinking", so switching it off wipes the word.
    const std::string named = "Colour " + PaddedNumber(choice.foreground, 2, ' ') + " on " +
                              NumberText(choice.background) + (choice.blink ? ", blinking" : "          ");
    Screen::WriteAt(kGridLeft, kGridTop + 9, named);
}

void DrawBox() {
    Screen::ShowCursor(false);
    Screen::SetColors(9, 1);
    Screen::Box(kLeft, kTop, kRight, kBottom, 1);
    Screen::SetColors(15, 1);
    Screen::WriteAt(kLeft + 20, kTop + 1, "Drawing Colour");
    Screen::SetColors(11, 1);
    Screen::WriteAt(kGridLeft, kGridTop + 10, "\x18\x19\x1B\x1A Choose  Enter Take  B Blink  U Under Cursor");
    Screen::WriteAt(kGridLeft, kGridTop + 11, "Esc Keep The Colour As It Was");
}

}  // namespace

void ChooseColour(EditorState& state, const MenuCanvas& canvas) {
    // The reverse of Attribute: 158 gives 14, 1 and true. The mask 7 keeps the blink bit out of
    // the background, which must stay below 8 for the grid.
    const auto from = [](uint8_t attribute) {
        return Choice{attribute & 0x0F, (attribute >> 4) & 7, (attribute & kBlinkBit) != 0};
    };
    Choice choice = from(state.DrawingColour);
    DrawBox();
    for (;;) {
        DrawGrid(choice);
        const PcKey key = ReadPcKey();
        if (key.extended) {
            // Adding 15 is a step back that never goes negative: from 0 it lands on 15. The
            // background does the same with 7 and 8.
            if (key.code == kScanLeft) choice.foreground = (choice.foreground + 15) % 16;
            if (key.code == kScanRight) choice.foreground = (choice.foreground + 1) % 16;
            if (key.code == kScanUp) choice.background = (choice.background + 7) % 8;
            if (key.code == kScanDown) choice.background = (choice.background + 1) % 8;
            // Scan codes stop here, so none is mistaken for a character with the same number in
            // the switch below.
            continue;
        }
        switch (key.code) {
            case kKeyEnter:
                state.DrawingColour = choice.Attribute();
                return;
            case kKeyEsc:
                return;
            case 'b':
            case 'B':
                choice.blink = !choice.blink;
                break;
            case 'u':
            case 'U':
                // Takes the cell's blinking along with its colours, but only into the choice;
                // Enter is still needed to keep it.
                choice = from(canvas.At(state.EditColumn, state.EditLine()).Attribute);
                break;
            default:
                break;
        }
    }
}
