/*
 * Checks the palette editor's key handler on its own, without a screen. Each case sets a selection
 * and sometimes one palette byte, applies one key, and compares the selection, the whole palette
 * and the returned flag. The selection stops at the edges and does not wrap, and plus and minus
 * change the selected component by one.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/KeyCodes.h"
#include "setup/PaletteEditor.h"

namespace {

PcKey Char(uint8_t code) { return {code, false}; }
PcKey Ext(uint8_t code) { return {code, true}; }

// A palette where every byte differs, so a change in the wrong place shows.
PaletteBytes Distinct() {
    PaletteBytes palette{};
    // The values run from 0 to 63 and start again, which keeps them within the range of a colour
    // component and makes neighbouring bytes differ.
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 64);
    return palette;
}

struct PaletteKeyCase {
    std::string name;
    PaletteSelection start;
    // When this is not -1, changedIndex must name a byte as well, since the start value is written
    // there.
    int startValue;  // of the selected component, -1 to leave the palette as built
    PcKey key;
    PaletteSelection expected;
    // The index is three times the palette entry plus the component. Colour 8 uses entry 56, so
    // its green is 3 * 56 + 1 = 169. Rows where plus or minus has no effect also give the index,
    // with an expected value equal to the start value.
    int changedIndex;  // palette byte that changes, -1 for none
    int expectedValue;
    // The handler's result: false just for Esc, which ends the editor. A key without a meaning
    // gives true.
    bool stays;
};

TEST(PaletteKeys, SelectionAndAdjustment) {
    // A value of 70 is already above the limit of 63. Plus leaves it at 70 and does not pull it
    // down to 63, while minus takes a normal step to 69.
    const PaletteKeyCase cases[] = {
        {"Up from green to red", {3, 1}, -1, Ext(kScanUp), {3, 0}, -1, 0, true},
        {"Up on red stays", {3, 0}, -1, Ext(kScanUp), {3, 0}, -1, 0, true},
        {"Down from green to blue", {3, 1}, -1, Ext(kScanDown), {3, 2}, -1, 0, true},
        {"Down on blue stays", {3, 2}, -1, Ext(kScanDown), {3, 2}, -1, 0, true},
        {"Left to the previous colour", {3, 2}, -1, Ext(kScanLeft), {2, 2}, -1, 0, true},
        {"Left on colour 0 stays", {0, 1}, -1, Ext(kScanLeft), {0, 1}, -1, 0, true},
        {"Right to the next colour", {3, 2}, -1, Ext(kScanRight), {4, 2}, -1, 0, true},
        {"Right on colour 15 stays", {15, 0}, -1, Ext(kScanRight), {15, 0}, -1, 0, true},
        {"plus on colour 6 raises entry 20", {6, 0}, 30, Char('+'), {6, 0}, 60, 31, true},
        {"equals raises like plus", {6, 2}, 30, Char('='), {6, 2}, 62, 31, true},
        {"minus on colour 8 lowers entry 56", {8, 1}, 30, Char('-'), {8, 1}, 169, 29, true},
        {"minus on colour 15 lowers entry 63", {15, 2}, 1, Char('-'), {15, 2}, 191, 0, true},
        {"plus at 63 changes nothing", {1, 0}, 63, Char('+'), {1, 0}, 3, 63, true},
        {"minus at 0 changes nothing", {1, 0}, 0, Char('-'), {1, 0}, 3, 0, true},
        {"a value above 63 is not raised", {9, 0}, 70, Char('+'), {9, 0}, 171, 70, true},
        {"a value above 63 is lowered", {9, 0}, 70, Char('-'), {9, 0}, 171, 69, true},
        {"extended 43 is not plus", {1, 0}, 10, Ext('+'), {1, 0}, 3, 10, true},
        {"Esc leaves", {5, 1}, -1, Char(kKeyEsc), {5, 1}, -1, 0, false},
        {"another key does nothing", {5, 1}, -1, Char('r'), {5, 1}, -1, 0, true},
    };
    for (const auto& c : cases) {
        PaletteBytes palette = Distinct();
        if (c.startValue >= 0) {
            palette[c.changedIndex] = static_cast<uint8_t>(c.startValue);
        }
        // The copy is taken after the start value is set, so it differs from the handler's input
        // by the expected change alone.
        PaletteBytes expected = palette;
        if (c.changedIndex >= 0) expected[c.changedIndex] = static_cast<uint8_t>(c.expectedValue);

        PaletteSelection selection = c.start;
        EXPECT_EQ(ApplyPaletteKey(selection, palette, c.key), c.stays) << c.name;
        EXPECT_EQ(selection.colour, c.expected.colour) << c.name;
        EXPECT_EQ(selection.component, c.expected.component) << c.name;
        // Comparing the whole palette also catches a change to another colour or component.
        EXPECT_EQ(palette, expected) << c.name;
    }
}

}  // namespace
