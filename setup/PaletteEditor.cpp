/*
 * Lets the user step through 16 text colours and change their red, green and blue one unit at a
 * time. PaletteEditor loops: it draws the whole window, sends the selected colour to the display,
 * redraws the selected component highlighted, shows the page and passes the next key to
 * ApplyPaletteKey. That function alone changes the selection and the palette, and its false result
 * ends the loop.
 */
#include "setup/PaletteEditor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/KeyCodes.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/core/Display.h"
#include "text/NumberText.h"

namespace {

constexpr int kMaxComponent = 63;
constexpr std::array<std::string_view, 3> kComponentLabels = {"   Red: ", " Green: ", "  Blue: "};

// Rows 11, 13 and 15, between the dividers on 9 and 17.
int ComponentRow(int component) { return 11 + 2 * component; }

// A palette entry is three bytes, found through the colour's DAC index: at index 5, blue is byte 3
// * 5 + 2 = 17.
int ComponentIndex(int colour, int component) { return 3 * TextColourDacIndex[colour] + component; }

// One component line of the selected colour, in the current colour.
void DrawComponentRow(const PaletteBytes& palette, const PaletteSelection& s, int component) {
    // Blanks the full width first, so the highlight covers the whole row and not just the text.
    PageWrite(22, ComponentRow(component), RepeatChar(38, ' '));
    PageWrite(30, ComponentRow(component),
              std::string(kComponentLabels[component]) + NumberText(palette[ComponentIndex(s.colour, component)]));
}

void DrawDivider(int row) { PageWrite(21, row, "\xC3" + RepeatChar(38, '\xC4') + "\xB4"); }

void DrawPaletteWindow(const PaletteBytes& palette, const PaletteSelection& s) {
    Screen::SetColors(15, 1);
    ShadowWindow(20, 5, 61, 20, " Palette Editor ");
    // Backgrounds 8 to 15 are swatches here, not blinking text.
    Screen::SetBrightBackgrounds(true);
    Screen::SetColor(7);
    PageFill(23, 6, 58, 8, ' ');
    for (int i = 0; i < 16; ++i) {
        // Grey digits would vanish on grey, so swatch 7 gets black ones.
        if (i == 7) {
            Screen::SetColors(0, 7);
        } else {
            Screen::SetColors(7, i);
        }
        PageWrite(25 + 2 * i, 7, PaddedNumber(i, 2, '0'));
    }
    Screen::SetColors(7, 0);
    PageWrite(25 + 2 * s.colour, 8, "\xDA\xBF");

    Screen::SetColors(15, 1);
    DrawDivider(9);
    DrawDivider(17);
    PageWrite(22, 17, "\xB4 Key Help \xC3");
    Screen::SetColors(7, 1);
    PageWrite(23, 18, " Esc : Exit, Arrows : Move Cursors");
    PageWrite(23, 19, "    +,- : Adjust RGB Of Colour");
    // Writes the label again between its two tees, which keep the window's colours.
    Screen::SetColors(15, 7);
    PageWrite(23, 17, " Key Help ");
    Screen::SetColors(7, 1);
    for (int k = 0; k < 3; ++k) DrawComponentRow(palette, s, k);
}

}  // namespace

bool ApplyPaletteKey(PaletteSelection& s, PaletteBytes& palette, PcKey key) {
    if (key.extended) {
        switch (key.code) {
            case kScanUp:
                s.component = std::max(s.component - 1, 0);
                break;
            case kScanDown:
                s.component = std::min(s.component + 1, 2);
                break;
            case kScanLeft:
                s.colour = std::max(s.colour - 1, 0);
                break;
            case kScanRight:
                s.colour = std::min(s.colour + 1, 15);
                break;
            default:
                break;
        }
        return true;
    }
    // The limits below keep an adjusted component within 0 to 63; without them, lowering 0 would
    // wrap the byte to 255.
    uint8_t& value = palette[ComponentIndex(s.colour, s.component)];
    switch (key.code) {
        case '+':
        case '=':
            if (value < kMaxComponent) ++value;
            break;
        case '-':
            if (value > 0) --value;
            break;
        case kKeyEsc:
            return false;
        default:
            break;
    }
    return true;
}

void PaletteEditor(PaletteBytes& palette) {
    PaletteSelection selection;
    do {
        DrawPaletteWindow(palette, selection);
        const int entry = TextColourDacIndex[selection.colour];
        // A key alters at most one component of the selected colour, so sending this one entry is
        // enough.
        Screen::SetPaletteEntry(entry, palette[3 * entry], palette[3 * entry + 1], palette[3 * entry + 2]);
        Screen::SetColors(15, 9);
        DrawComponentRow(palette, selection, selection.component);
        PageShow();
    } while (ApplyPaletteKey(selection, palette, ReadPcKey()));
}
