// The Linux console's screen copy, on a file laid out as its screen device.
#include "console/host/terminal/ConsoleScreenCopy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestDirectory.h"

namespace {

// The number carries over, so tty12 gives vcsa12. On Linux tty0 stands for whichever console is in
// front and tty for the process's own terminal, so neither names one fixed screen.
TEST(ConsoleScreenCopyTest, OnlyANumberedVirtualConsoleHasADevice) {
    const struct {
        std::string_view tty, device;
    } cases[] = {
        {"/dev/tty1", "/dev/vcsa1"}, {"/dev/tty12", "/dev/vcsa12"},
        {"/dev/tty0", ""},           {"/dev/tty", ""},
        {"/dev/ttyS0", ""},          {"/dev/pts/3", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ConsoleScreenCopy::DeviceForTty(c.tty), c.device) << c.tty;
}

// A 2 x 3 console with its cursor at (1, 0), then a character and attribute per cell.
std::vector<uint8_t> Screen(uint8_t rows, uint8_t fill) {
    // Two rows of three cells make 4 + 2 * 3 * 2 = 16 bytes.
    std::vector<uint8_t> bytes{rows, 3, 1, 0};
    for (int i = 0; i < rows * 3; ++i) bytes.insert(bytes.end(), {fill, 0x07});
    return bytes;
}

TEST(ConsoleScreenCopyTest, WritesBackWhatWasThereWhileTheSizeIsTheSame) {
    TestDirectory dir;
    const std::string device = dir.File("vcsa");
    dir.Write("vcsa", Screen(2, 'a'));
    const ConsoleScreenCopy copy = ConsoleScreenCopy::Take(device);
    ASSERT_FALSE(copy.Empty());

    dir.Write("vcsa", Screen(2, ' '));
    EXPECT_TRUE(copy.PutBack(device));
    EXPECT_EQ(dir.Read("vcsa"), Screen(2, 'a'));

    // The header now says 3 rows, so the old 2-row copy would land in the wrong cells; PutBack has
    // to refuse and write nothing at all.
    dir.Write("vcsa", Screen(3, ' '));  // resized
    EXPECT_FALSE(copy.PutBack(device));
    EXPECT_EQ(dir.Read("vcsa"), Screen(3, ' '));
}

TEST(ConsoleScreenCopyTest, AnUnreadableOrShortDeviceGivesNoCopy) {
    TestDirectory dir;
    std::vector<uint8_t> cut = Screen(2, 'a');
    // Leaves 15 bytes where the header promises 16; a partial copy must count as none.
    cut.pop_back();
    dir.Write("vcsa", cut);
    EXPECT_TRUE(ConsoleScreenCopy::Take(dir.File("vcsa")).Empty());
    EXPECT_TRUE(ConsoleScreenCopy::Take(dir.File("missing")).Empty());
    EXPECT_TRUE(ConsoleScreenCopy::Take("").Empty());
}

}  // namespace
