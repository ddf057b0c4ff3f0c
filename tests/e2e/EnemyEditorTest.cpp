// The monster editor in a pseudo-terminal: opened from the main menu's
// second line, browsed, edited, and its file checked byte for byte.
#include <gtest/gtest.h>

#include "VexSession.h"

namespace {

// Bytes in one monster's record: 131 of them make a file of 31,309 bytes.
constexpr int kRecord = 239;
constexpr std::string_view kLeftKey = "\x1b[D";
constexpr std::string_view kRightKey = "\x1b[C";

class EnemyEditorSession : public VexSession {
protected:
    void OpenFromTheMenu(PtyRunner& run) {
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        Press(run, kDownKey);
        Press(run, "\r");
        ASSERT_TRUE(run.WaitForText("(1/131)")) << run.Screen().Text();
    }
    void LeaveAndQuit(PtyRunner& run) {
        Press(run, PtyRunner::kEsc);
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        Press(run, kUpKey);
        Press(run, kUpKey);
        Press(run, "\r");
        ExpectCleanEnd(run);
    }
};

TEST_F(EnemyEditorSession, BrowsesEditsANumberAndANameAndSavesExactly) {
    const std::vector<uint8_t> before = Read(Lord("LENEMY.DAT"));
    ASSERT_EQ(before.size(), 131u * kRecord);

    PtyRunner run("VEX", Options());
    OpenFromTheMenu(run);
    EXPECT_TRUE(run.Screen().Contains("Grumpy Rat"));
    EXPECT_TRUE(run.Screen().Contains("Change Enemy Number"));
    Press(run, kRightKey);
    ASSERT_TRUE(run.WaitForText("(2/131)"));
    Press(run, kLeftKey);
    // The first Left goes from monster 2 back to 1, the second wraps round to the last, 131.
    Press(run, kLeftKey);
    ASSERT_TRUE(run.WaitForText("(131/131)"));
    ASSERT_TRUE(run.WaitForText("Thorned Harpy"));

    // Down moves from the name to Strength. Enter opens the field, and the typed number ends with
    // an Enter of its own.
    Press(run, kDownKey);
    Press(run, "\r");
    Press(run, "-4242\r");  // Strength
    ASSERT_TRUE(run.WaitForText("-4,242"));
    Press(run, kUpKey);
    Press(run, "\r");
    Press(run, "`4Vex Wyrm\r");
    ASSERT_TRUE(run.WaitForText("Vex Wyrm"));
    LeaveAndQuit(run);

    std::vector<uint8_t> expected = before;
    // Monster 131 has index 130, so its record starts at byte 130 * 239 = 31,070.
    const size_t last = 130u * kRecord;
    const std::string name = "`4Vex Wyrm";
    // The name is stored as a length byte, here 10 with the colour code counted, and then its
    // characters. What the old name left behind them must stay as it was.
    expected[last] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), expected.begin() + static_cast<long>(last) + 1);
    const uint32_t strength = static_cast<uint32_t>(-4242);
    // Strength is 32 bits at offset 61, lowest byte first: -4242 is 0xFFFFEF6E, stored as 6E EF FF
    // FF.
    for (int i = 0; i < 4; ++i)
        expected[last + 61 + static_cast<size_t>(i)] = static_cast<uint8_t>(strength >> (8 * i));
    EXPECT_EQ(Read(Lord("LENEMY.DAT")), expected);
}

}  // namespace
