// The named key codes the screens act on, as the PC keyboard gives them.
#include "console/KeyCodes.h"

#include <gtest/gtest.h>

namespace {

// Two kinds of code share this table. The kKey names are character codes, while the kScan names
// are the second half of an extended key, read after a zero. The same number can therefore stand
// in both: 25 is Ctrl-Y as a character and Alt-P as an extended code. Code that compares a number
// without knowing which kind it has would mix up the two.
TEST(KeyCodes, CharacterAndExtendedCodesOfTheNamedKeys) {
    const struct {
        const char* name;
        // Both fit in a byte; the largest here is 145 for Ctrl-Down. Of each run of function keys
        // only the two ends are listed, such as 59 and 68, which leave room for exactly F1 to F10.
        uint8_t code, expected;
    } keys[] = {
        {"Backspace", kKeyBackspace, 8},
        {"Enter", kKeyEnter, 13},
        {"Ctrl-Y", kKeyCtrlY, 25},
        {"Ctrl-Z", kKeyCtrlZ, 26},
        {"Esc", kKeyEsc, 27},
        {"Alt-Q", kScanAltQ, 16},
        {"Alt-W", kScanAltW, 17},
        {"Alt-E", kScanAltE, 18},
        {"Alt-R", kScanAltR, 19},
        {"Alt-T", kScanAltT, 20},
        {"Alt-Y", kScanAltY, 21},
        {"Alt-U", kScanAltU, 22},
        {"Alt-I", kScanAltI, 23},
        {"Alt-O", kScanAltO, 24},
        {"Alt-P", kScanAltP, 25},
        {"Alt-A", kScanAltA, 30},
        {"Alt-S", kScanAltS, 31},
        {"Alt-D", kScanAltD, 32},
        {"Alt-F", kScanAltF, 33},
        {"Alt-G", kScanAltG, 34},
        {"Alt-H", kScanAltH, 35},
        {"Alt-J", kScanAltJ, 36},
        {"Alt-K", kScanAltK, 37},
        {"Alt-L", kScanAltL, 38},
        {"Alt-Z", kScanAltZ, 44},
        {"Alt-X", kScanAltX, 45},
        {"Alt-C", kScanAltC, 46},
        {"Alt-V", kScanAltV, 47},
        {"Alt-B", kScanAltB, 48},
        {"Alt-N", kScanAltN, 49},
        {"Alt-M", kScanAltM, 50},
        {"F1", kScanF1, 59},
        {"F10", kScanF10, 68},
        {"Home", kScanHome, 71},
        {"Up", kScanUp, 72},
        {"PgUp", kScanPgUp, 73},
        {"Left", kScanLeft, 75},
        {"Right", kScanRight, 77},
        {"End", kScanEnd, 79},
        {"Down", kScanDown, 80},
        {"PgDn", kScanPgDn, 81},
        {"Ins", kScanIns, 82},
        {"Del", kScanDel, 83},
        {"Shift-F1", kScanShiftF1, 84},
        {"Shift-F10", kScanShiftF10, 93},
        {"Ctrl-F1", kScanCtrlF1, 94},
        {"Ctrl-F5", kScanCtrlF5, 98},
        {"Alt-F1", kScanAltF1, 104},
        {"Alt-F10", kScanAltF10, 113},
        {"Ctrl-Left", kScanCtrlLeft, 115},
        {"Ctrl-Right", kScanCtrlRight, 116},
        {"Ctrl-Up", kScanCtrlUp, 141},
        {"Ctrl-Down", kScanCtrlDown, 145},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports every wrong constant, and the name
    // tells which row it was.
    for (const auto& key : keys) EXPECT_EQ(key.code, key.expected) << key.name;
}

}  // namespace
