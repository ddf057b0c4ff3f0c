// The mailer in a pseudo-terminal: a message with colour codes and gifts
// composed by keys, saved with Ctrl-Z, and the mail file's bytes afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "VexSession.h"

namespace {

class VexMailer : public VexSession {
protected:
    void OpenMailer(PtyRunner& run) {
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        for (int i = 0; i < 3; ++i) Press(run, kDownKey);
        Press(run, "\r");
        ASSERT_TRUE(run.WaitForText("Choose Player")) << run.Screen().Text();
    }
    // Back on line 4; Quit is two lines below.
    void Quit(PtyRunner& run) {
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        Press(run, kDownKey);
        Press(run, kDownKey);
        Press(run, "\r");
        ExpectCleanEnd(run);
    }
};

TEST_F(VexMailer, ComposesWithGiftsAndCtrlZAppendsToTheRecipientsMailFile) {
    PtyRunner run("VEX", Options());
    OpenMailer(run);
    // The fifth live player, past the demo's deleted record.
    for (int i = 0; i < 4; ++i) Press(run, kDownKey);
    Press(run, "\r");
    ASSERT_TRUE(run.WaitForText("VEX Mailer V1.5")) << run.Screen().Text();
    EXPECT_TRUE(run.Screen().Contains("To   : Emberfist"));
    Press(run, "\r");
    Press(run, "`%Hello `!there\r");
    Press(run, kDownKey);
    Press(run,
          "\x1b"
          "b");  // Alt-B
    ASSERT_TRUE(run.WaitForText("Enter Amount")) << run.Screen().Text();
    Press(run, "1000\r");
    ASSERT_TRUE(run.WaitForText("<Add 1,000 to users bank>")) << run.Screen().Text();
    Press(run, kDownKey);
    Press(run,
          "\x1b"
          "h");  // Alt-H
    ASSERT_TRUE(run.WaitForText("<Increase users charm by one>"));
    Press(run, "\x1a");  // Ctrl-Z: the key, not a suspend
    Quit(run);

    const std::string text =
        "\r\n`%The sysop used VEX's LORD mailer to send you this...\r\n"
        "`0-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n"
        "`.`2`%Hello `!there\r\n`b1000\r\n`}\r\n``";
    EXPECT_EQ(Read(Lord("mail4.dat")), std::vector<uint8_t>(text.begin(), text.end()));
}

TEST_F(VexMailer, EscLeavesWithoutWriting) {
    const std::vector<uint8_t> earlier = Read(Lord("mail0.dat"));
    PtyRunner run("VEX", Options(50));
    OpenMailer(run);
    Press(run, "\r");
    ASSERT_TRUE(run.WaitForText("VEX Mailer V1.5")) << run.Screen().Text();
    Press(run, "\r");
    Press(run, "never sent\r");
    Press(run, PtyRunner::kEsc);
    Quit(run);
    EXPECT_EQ(Read(Lord("mail0.dat")), earlier);
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "LORD")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(!name.starts_with("mail") || name == "mail0.dat") << name;
    }
}

}  // namespace
