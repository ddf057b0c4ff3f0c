// make-demo writes a demo LORD directory once and keeps what a sysop changed.
#include <gtest/gtest.h>

#include "VexSession.h"

namespace {

// Checks the demo directory as bytes on disk, then through the player editor on a pseudo-terminal.
// The files already exist when a test body starts, so a MakeDemo call there is a repeat run over
// them.
class Demo : public VexSession {};

TEST_F(Demo, WritesEachFileOnceAndKeepsEdits) {
    EXPECT_EQ(Read(dir_ / "VEX.CFG").size(), 1095u);
    EXPECT_EQ(Read(Lord("LENEMY.DAT")).size(), 131u * 239u);
    // Whole 236-byte records, however many: a cut-off last one leaves a remainder.
    EXPECT_EQ(Read(Lord("PLAYER.DAT")).size() % 236, 0u);
    EXPECT_FALSE(Read(Lord("LORDTXT.DAT")).empty());
    EXPECT_FALSE(Read(Lord("LORDEXT.DAT")).empty());
    EXPECT_FALSE(Read(Lord("mail0.dat")).empty());
    const std::vector<uint8_t> train = Read(Lord("TRAINTXT.DAT"));
    EXPECT_EQ(std::string(train.begin(), train.end()).substr(0, 14), "@#LEVEL1MALE\r\n");

    std::vector<uint8_t> edited = Read(Lord("PLAYER.DAT"));
    // One changed byte is enough: a rewritten PLAYER.DAT would differ from the edited copy.
    edited[1] = 'Z';
    Write(Lord("PLAYER.DAT"), edited);
    std::vector<uint8_t> config = Read(dir_ / "VEX.CFG");
    MakeDemo();
    EXPECT_EQ(Read(Lord("PLAYER.DAT")), edited);
    EXPECT_EQ(Read(dir_ / "VEX.CFG"), config);
}

TEST_F(Demo, PlayersShowInTheEditor) {
    PtyRunner run("VEX", Options());
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Press(run, "\r");
    ASSERT_TRUE(run.WaitForText("Grimtooth")) << run.Screen().Text();
    EXPECT_TRUE(run.Screen().Contains("Lady Ravenna")) << "married to the second player";
    EXPECT_TRUE(run.Screen().Contains("$2,500,000.00"));
    Press(run, PtyRunner::kEsc);
    ASSERT_TRUE(run.WaitForText("Quit Vexillum"));
    // Up from where Esc returns, then Enter, ends the program.
    Press(run, kUpKey);
    Press(run, "\r");
    ExpectCleanEnd(run);
}

}  // namespace
