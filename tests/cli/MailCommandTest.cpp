/*
 * Runs mail send for single players and for all of them, and compares the mail files byte by byte
 * with what the mailer would write. A message is the header, the text lines, the gift lines and a
 * closing mark, and is appended to the file numbered by the player's position, counted from 0.
 * Each test gives its words to Run and then looks at the exit code, the messages and the LORD
 * directory. Refused messages and dry runs must leave that directory as it was.
 */
#include "tests/cli/MailTest.h"

namespace {

using MailCommand = MailTest;

// Each text line, an empty one too, gets the prefix `.`2, and LF and CR LF both end up as CR LF.
// The gifts follow the text in the order given, and the closing `` has no line end.
TEST_F(MailCommand, SendsTheMailersBytesToThePlayersPosition) {
    WriteText("note.txt", "Hi\r\n\r\nK\xc3\xa4se\n");  // ä is CP437 0x84
    const CommandResult sent = Run({"mail", "send", "Ann", "note.txt", "--gift", "b=1000", "--gift", "K"});
    ASSERT_EQ(sent.code, 0) << sent.err;
    EXPECT_EQ(Text(dir.Read(Lord("mail1.dat"))),
              std::string(kMessageHeader) + "`.`2Hi\r\n`.`2\r\n`.`2K\x84se\r\n`b1000\r\n`K\r\n``");
}

TEST_F(MailCommand, AllSendsOneMessageToEveryLivePlayer) {
    // Mail that already waits must stay in front of the new message, while Ann's file is made new.
    WriteText(Lord("mail0.dat"), "\r\nold``");
    // An amount over 2,000,000,000 is no error: it is stored as 2000000000, told on stderr, and
    // the exit code stays 0.
    const CommandResult sent = Run({"mail", "send", "--all", "--gift", "G=99999999999"});
    ASSERT_EQ(sent.code, 0) << sent.err;
    EXPECT_NE(sent.err.find("2000000000 stored"), std::string::npos) << sent.err;
    const std::string message = std::string(kMessageHeader) + "`G2000000000\r\n``";
    EXPECT_EQ(Text(dir.Read(Lord("mail0.dat"))), "\r\nold``" + message);
    EXPECT_EQ(Text(dir.Read(Lord("mail1.dat"))), message);
    // Neither directory may hold a leftover file after the writes.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"LORD", "VEX.CFG"}));
    const std::vector<std::string> lord = TestDirectory::NamesOf(dir / "LORD");
    EXPECT_EQ(lord, (std::vector<std::string>{"PLAYER.DAT", "mail0.dat", "mail1.dat"}));
}

TEST_F(MailCommand, RefusesWhatTheMailerCouldNotSend) {
    // Gifts count as lines: 15 line ends and an "x" make 16 lines, and the gift K makes 17. The
    // euro sign is refused because CP437 has no such character.
    const struct {
        std::vector<std::string> words;
        std::string text;
        std::string error;
    } cases[] = {
        {{"mail", "send", "Bob", "m.txt"}, std::string(76, 'a'), "message line 1 has 76 characters"},
        {{"mail", "send", "Bob", "m.txt"}, "ok\n\xe2\x82\xac", "message line 2: \"\xe2\x82\xac\" (U+20AC) has no"},
        {{"mail", "send", "Bob", "m.txt", "--gift", "K"}, std::string(15, '\n') + "x", "17 lines with its gifts"},
        {{"mail", "send", "Bob", "--gift", "Q=5"}, "", "the code is the letter of the mailer's Alt key"},
        {{"mail", "send", "Bob", "--gift", "K=5"}, "", "K takes no amount"},
        {{"mail", "send", "Bob", "--gift", "B"}, "", "B needs =AMOUNT"},
        {{"mail", "send", "Bob", "--gift", "B=lots"}, "", "\"lots\" is not a whole number"},
        {{"mail", "send", "Bob"}, "", "nothing to send"},
        {{"mail", "send", "Zed", "--gift", "K"}, "", "no player named Zed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        WriteText("m.txt", c.text);
        const CommandResult result = Run(c.words);
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
    // One look after the loop is enough, as a mail file made by any case would still be there.
    EXPECT_EQ(TestDirectory::NamesOf(dir / "LORD"), std::vector<std::string>{"PLAYER.DAT"});
}

TEST_F(MailCommand, DryRunShowsTheMessageAndWritesNothing) {
    // "0" picks Bob by position, and the letter L becomes the mailer's code `{ in the message. The
    // lines are shown with LF, though the file would get CR LF.
    const CommandResult dry = Run({"mail", "send", "0", "--gift", "L", "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.err;
    EXPECT_NE(dry.out.find("`{\n``\nmail0.dat (Bob): "), std::string::npos) << dry.out;
    EXPECT_EQ(TestDirectory::NamesOf(dir / "LORD"), std::vector<std::string>{"PLAYER.DAT"});
}

}  // namespace
