/*
 * Checks how the LORD directory gets from VEX.CFG into the paths that LordFile builds, and how a
 * directory set directly is used.
 */
#include <gtest/gtest.h>

#include "files/LordDirectory.h"
#include "shell/Configuration.h"
#include "tests/support/TestDirectory.h"

namespace {

TEST(EditorConfiguration, TakesTheLordDirectoryFromTheRecord) {
    TestDirectory dir;
    dir.Enter();
    dir.MakeDirectory("Lord");
    dir.Write("Lord/player.dat", {1});
    ConfigRecord record = ConfigRecord::NewDefault();
    record.LordPath.Set("LORD\\");
    dir.Write("VEX.CFG", record.ToBytes());

    ReadConfiguration(dir / "VEX.CFG");
    TakeLordDirectory();
    EXPECT_EQ(LordDirectory(), "LORD\\");
    EXPECT_EQ(Configuration().Palette, DefaultPalette());
    EXPECT_EQ(LordFile("PLAYER.DAT"), "Lord/player.dat");
    // A file that exists comes back under its name on disk, a missing one under the name asked
    // for.
    EXPECT_EQ(LordFile("LENEMY.DAT"), "Lord/LENEMY.DAT");

    SetLordDirectory("");
    EXPECT_EQ(LordFile("PLAYER.DAT"), "PLAYER.DAT");
    SetLordDirectory(std::string(70, 'A'));
    EXPECT_EQ(LordDirectory(), std::string(67, 'A'));
}

}  // namespace
