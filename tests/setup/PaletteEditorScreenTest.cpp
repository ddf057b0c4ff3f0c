/*
 * Runs the palette editor with scripted keys and checks three results: the caller's palette bytes,
 * the colours loaded into the display, and the cells drawn. The editor works on the palette passed
 * to it and returns on Esc, which keeps the changes. The window is still on the screen afterwards,
 * so its cells can be compared after the call. A second test calls the editor twice to show that
 * the selection is not carried over.
 */
#include <gtest/gtest.h>

#include "console/KeyCodes.h"
#include "console/Screen.h"
#include "console/Startup.h"
#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "formats/config/ConfigRecord.h"
#include "setup/PaletteEditor.h"
#include "tests/support/CellChecks.h"

namespace {

TEST(PaletteEditorScreen, WindowAfterRaisingRedOfColourSix) {
    HeadlessHost host;
    StartProgramConsole(host);
    const PaletteBytes blank{};
    // With a black display palette, any entry that is not zero afterwards was loaded by the
    // editor.
    Screen::SetPalette(blank.data(), 0, 256);
    PaletteBytes palette = DefaultPalette();
    // Six steps lead from colour 0 to colour 6, and red is the component selected at the start.
    for (int i = 0; i < 6; ++i) host.AddExtended(kScanRight);
    host.AddKeys("+");
    host.AddKey(kKeyEsc);
    PaletteEditor(palette);

    PaletteBytes expected = DefaultPalette();
    // A palette entry takes three bytes, red, green and blue, so entry 20 starts at byte 60.
    expected[60] = 27;  // entry 20 red, 26 before
    EXPECT_EQ(palette, expected);

    // Each pass loads the selected colour's entry, and only that one.
    const auto& shown = Console::Vga().palette;
    EXPECT_EQ(shown[60], 27);
    EXPECT_EQ(shown[61], 26);
    EXPECT_EQ(shown[3 * 5 + 2], expected[3 * 5 + 2]);  // passed over on the way to 6
    EXPECT_EQ(shown[3 * 56], 0);                       // colour 8, never selected
    // Text colour 6 is shown through entry 20, so loading entry 6 for it would be wrong.
    EXPECT_EQ(shown[3 * 6], 0);                        // entry 6 is not a text colour
    // Attributes such as 0x9F and 0xF7 use background colours above 7. Without this mode the high
    // bit would make the text blink instead.
    EXPECT_TRUE(Console::Vga().brightBackgrounds);

    // Each swatch is two cells wide and starts at column 25 plus twice the colour's number. Colour
    // 6 is at 25 + 12 = 37, and its marker covers columns 37 and 38 on the row below. The swatch
    // shows its colour as the background, so colour 6 has attribute 0x67.
    const CellCase cells[] = {
        // title in white on grey between the frame's brackets
        {22, 5, 0xB4, 0x1F},
        {23, 5, ' ', 0x7F},
        {24, 5, 'P', 0x7F},
        {39, 5, 0xC3, 0x1F},
        // swatch strip, swatches and the marker under 06
        {23, 6, ' ', 0x07},
        {25, 7, '0', 0x07},
        {26, 7, '0', 0x07},
        {37, 7, '0', 0x67},
        {38, 7, '6', 0x67},
        {39, 7, '0', 0x70},
        {40, 7, '7', 0x70},
        {55, 7, '1', 0xF7},
        {56, 7, '5', 0xF7},
        {58, 8, ' ', 0x07},
        {25, 8, ' ', 0x07},
        {37, 8, 0xDA, 0x07},
        {38, 8, 0xBF, 0x07},
        // dividers and key help
        {21, 9, 0xC3, 0x1F},
        {22, 9, 0xC4, 0x1F},
        {59, 9, 0xC4, 0x1F},
        {60, 9, 0xB4, 0x1F},
        {21, 17, 0xC3, 0x1F},
        {22, 17, 0xB4, 0x1F},
        {23, 17, ' ', 0x7F},
        {24, 17, 'K', 0x7F},
        {32, 17, ' ', 0x7F},
        {33, 17, 0xC3, 0x1F},
        {34, 17, 0xC4, 0x1F},
        {24, 18, 'E', 0x17},
        {27, 19, '+', 0x17},
        // component rows: red highlighted from column 22 to 59, values at column 38
        {22, 11, ' ', 0x9F},
        {33, 11, 'R', 0x9F},
        {38, 11, '2', 0x9F},
        {39, 11, '7', 0x9F},
        {59, 11, ' ', 0x9F},
        {60, 11, 0xB3, 0x1F},
        {22, 13, ' ', 0x17},
        {31, 13, 'G', 0x17},
        {38, 13, '2', 0x17},
        {39, 13, '6', 0x17},
        {32, 15, 'B', 0x17},
        {38, 15, '0', 0x17},
        {39, 15, ' ', 0x17},
    };
    ExpectCells(Console::Vga().cells.data(), cells, "colour 6, red");
}

TEST(PaletteEditorScreen, OpensAgainOnColourZeroAndRed) {
    HeadlessHost host;
    StartProgramConsole(host);
    PaletteBytes palette = DefaultPalette();
    // Moves to colour 1 and green before leaving. If the second call kept that selection, its plus
    // would raise byte 4 and not byte 0.
    host.AddExtended(kScanRight);
    host.AddExtended(kScanDown);
    host.AddKey(kKeyEsc);
    PaletteEditor(palette);
    host.AddKeys("+");
    host.AddKey(kKeyEsc);
    PaletteEditor(palette);

    PaletteBytes expected = DefaultPalette();
    expected[0] = 1;
    EXPECT_EQ(palette, expected);
    // The marker is back under colour 0 at column 25, red is highlighted, and its value has gone
    // from 0 to 1.
    const CellCase cells[] = {{25, 8, 0xDA, 0x07}, {33, 11, 'R', 0x9F}, {38, 11, '1', 0x9F}};
    ExpectCells(Console::Vga().cells.data(), cells, "reopened");
}

}  // namespace
