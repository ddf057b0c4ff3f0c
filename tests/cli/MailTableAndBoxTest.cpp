// mail send --from-csv, mail show and mail clear on Bob, X (deleted) and
// Ann: Ann's mail is mail1.dat.
#include <sys/stat.h>

#include "tests/cli/MailTest.h"

namespace {

using MailTable = MailTest;

// Covers what spreadsheets write: a byte order mark, a heading row, a blank row, and a quoted cell
// whose comma and line break belong to the text. Players are found by name in either case or by
// position, and k and g work like K and G. Ann's three rows stay three messages, in the table's
// order.
TEST_F(MailTable, EachRowReachesItsPlayerAsTheMailerWritesIt) {
    WriteText("gifts.csv",
              "\xEF\xBB\xBFPlayer,Gift,Amount,Text\r\n"
              "Ann,B,1000,\"Well fought,\nhero\"\r\n"
              "0,k,,\r\n"
              "\r\n"
              "ann,,,K\xc3\xa4se\r\n"
              "1,g,99999999999\r\n");
    const CommandResult sent = Run({"mail", "send", "--from-csv", "gifts.csv"});
    ASSERT_EQ(sent.code, 0) << sent.err;
    EXPECT_EQ(sent.out,
              "sent to mail1.dat (Ann)\nsent to mail0.dat (Bob)\nsent to mail1.dat (Ann)\n"
              "sent to mail1.dat (Ann)\n");
    // Rows are counted as the table's, the blank one left out.
    EXPECT_NE(sent.err.find("row 5: gift g=99999999999: "), std::string::npos) << sent.err;
    EXPECT_EQ(Text(dir.Read(Lord("mail0.dat"))), std::string(kMessageHeader) + "`K\r\n``");
    EXPECT_EQ(Text(dir.Read(Lord("mail1.dat"))), std::string(kMessageHeader) +
                                                     "`.`2Well fought,\r\n`.`2hero\r\n`b1000\r\n``" +
                                                     std::string(kMessageHeader) + "`.`2K\x84se\r\n``" +
                                                     std::string(kMessageHeader) + "`G2000000000\r\n``");
}

// The table is checked as a whole before the first message is written. In the last case Bob's row
// is good and comes first, yet he gets nothing because Ann's file cannot be written.
TEST_F(MailTable, ABadRowOrAnUnwritableMailFileSendsToNobody) {
    // Without a heading the first row is row 1. The Gift and Amount cells are joined as
    // CODE=AMOUNT and meet the same checks as --gift, so Q with 5 is reported as "Q=5".
    const struct {
        std::string table;
        std::string error;
    } cases[] = {
        {"Bob,K\nZed,K\n", "row 2: no player named Zed"},
        {"Bob,K\n3,K\n", "row 2: no player at position 3"},
        {"Bob,Q,5\n", "row 1: gift \"Q=5\": the code is the letter"},
        {"Bob,K,5\n", "row 1: gift \"K=5\": K takes no amount"},
        {"Bob,B\n", "row 1: gift \"B\": B needs =AMOUNT"},
        {"Bob,,500\n", "row 1: an amount without a gift code"},
        {"Bob\n", "row 1: nothing to send"},
        {",K\n", "row 1: no player"},
        {"Bob,K,,hi,extra\n", "row 1: 5 cells"},
        {"Bob,,," + std::string(76, 'a') + "\n", "row 1: message line 1 has 76 characters"},
        {"Bob,,,\"" + std::string(15, '\n') + "x\"\n", "row 1: the message has 16 lines"},
        {"player,gift,amount,text\n", "the table holds no message"},
        {"Bob,K\n\"open\n", "line"},
        {"Bob,K\nAnn,K\n", "mail1.dat (Ann) "},
    };
    // A directory in the place of Ann's mail file makes it impossible to write. Only the last case
    // sends to her, so the others fail on their own rows.
    dir.MakeDirectory(Lord("mail1.dat"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        WriteText("t.csv", c.table);
        const CommandResult result = Run({"mail", "send", "--from-csv", "t.csv"});
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
        // No "sent to" line may come out for the rows ahead of the bad one.
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(Run({"mail", "send", "Bob", "--gift", "K", "--from-csv", "t.csv"}).code, 1);
    // mail1.dat is the directory made above. A mail0.dat here would mean that one of the cases had
    // reached Bob.
    EXPECT_EQ(TestDirectory::NamesOf(dir / "LORD"), (std::vector<std::string>{"PLAYER.DAT", "mail1.dat"}));
}

TEST_F(MailTable, DryRunShowsEachMessageOnceAndWritesNothing) {
    WriteText("t.csv", "Bob,K\nAnn,K\nAnn,L\n");
    const CommandResult dry = Run({"mail", "send", "--from-csv", "t.csv", "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    // Bob and Ann get the same message, so it is shown once with both files under it, and Ann's
    // other message follows after a blank line. The bytes are counted with CR LF as the file would
    // hold them: 6 for `K, its line end and the closing ``, and 137 for the header.
    EXPECT_NE(dry.out.find("`K\n``\nmail0.dat (Bob): 143 bytes would be appended (dry run: nothing written)\n"
                           "mail1.dat (Ann): 143 bytes would be appended (dry run: nothing written)\n\n"),
              std::string::npos)
        << dry.out;
    EXPECT_NE(dry.out.find("`{\n``\nmail1.dat (Ann): "), std::string::npos) << dry.out;
    EXPECT_EQ(TestDirectory::NamesOf(dir / "LORD"), std::vector<std::string>{"PLAYER.DAT"});
}

TEST_F(MailTable, ShowListsTheLinesWithGiftsAsTheViewerShowsThem) {
    // The name is in capitals and must be found all the same. The first `` ends message 1, so the
    // line by hand behind it is message 2 although it has no header.
    WriteText(Lord("MAIL1.DAT"), std::string(kMessageHeader) + "`.`2`%Hello `0there\r\n`b1000\r\n`2Take `G-5 now\r\n" +
                                     "`KK\r\n`+-3\r\n`}\r\n``\r\nby `{hand\r\n``");
    const CommandResult shown = Run({"mail", "show", "Ann", "--format", "csv"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    // Colour codes vanish, and a gift code is replaced by its text while the rest of its line is
    // dropped: "now" and "hand" are gone. In `b1000 the third character starts the number, giving
    // 1,000, but in `2Take `G-5 it is the T, giving 0. The comma in 1,000 makes CSV quote that
    // cell.
    EXPECT_EQ(shown.out,
              "Message,Line\r\n1,\r\n1,The sysop used VEX's LORD mailer to send you this...\r\n"
              "1,-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n"
              "1,Hello there\r\n"
              "1,\" <Add 1,000 to users bank> \"\r\n"
              // The amount is read from the line's third character on, as the viewer reads it.
              "1,Take  <Add 0 to users pocket> \r\n"
              "1, <Give the user another kid> \r\n"
              "1, <Users charm will become -3> \r\n"
              "1, <Increase users charm by one> \r\n"
              "2,by  <User will be laid yet again (1 added)> \r\n");
    // Bob has no mail file at all, which counts as an empty box and not as an error.
    const CommandResult none = Run({"mail", "show", "0"});
    EXPECT_EQ(none.code, 0) << none.err;
    EXPECT_EQ(none.out, "mail0.dat (Bob): no mail waits\n");
    EXPECT_EQ(Run({"mail", "show", "X"}).code, 1) << "a deleted player has no mail file";
}

TEST_F(MailTable, ClearKeepsTheMailAsAVersionThatRestoreBringsBack) {
    // Has to live through the clear below, which keeps the mail as version 1 when it saves.
    const KeepingVersions keeping;
    const std::string mail = std::string(kMessageHeader) + "`.`2Hi\r\n``";
    WriteText(Lord("mail1.dat"), mail);
    const CommandResult dry = Run({"mail", "clear", "Ann", "--dry-run"});
    // The message is 10 bytes, `.`2Hi with its CR LF and the closing ``, behind the header's 137.
    EXPECT_EQ(dry.out, "mail1.dat (Ann): 147 bytes would be cleared (dry run: nothing written)\n") << dry.err;
    EXPECT_EQ(Text(dir.Read(Lord("mail1.dat"))), mail);

    const CommandResult cleared = Run({"mail", "clear", "1"});
    ASSERT_EQ(cleared.code, 0) << cleared.err;
    // Clearing empties the file and leaves it in place, as the listing further down shows. An
    // empty file then counts as no mail, for show and for a second clear.
    EXPECT_EQ(dir.Read(Lord("mail1.dat")), std::vector<uint8_t>{});
    EXPECT_EQ(Run({"mail", "show", "Ann"}).out, "mail1.dat (Ann): no mail waits\n");
    EXPECT_EQ(Run({"mail", "clear", "Ann"}).out, "mail1.dat (Ann): no mail waits; nothing to clear\n");
    EXPECT_EQ(Run({"mail", "clear", "Bob"}).out, "mail0.dat (Bob): no mail waits; nothing to clear\n");
    EXPECT_EQ(TestDirectory::NamesOf(dir / "LORD"), (std::vector<std::string>{"PLAYER.DAT", "mail1.dat"}))
        << "no mail file is made for nothing";

    const CommandResult versions = Run({"versions", "mail1.dat", "--format", "csv"});
    // The version is listed under the name in capitals, while versions and restore both take it in
    // lower case.
    EXPECT_NE(versions.out.find("\r\n1,MAIL1.DAT,"), std::string::npos) << versions.out << versions.err;
    const CommandResult restored = Run({"restore", "mail1.dat", "1"});
    ASSERT_EQ(restored.code, 0) << restored.err;
    EXPECT_EQ(Text(dir.Read(Lord("mail1.dat"))), mail);
}

TEST_F(MailTable, ClearRefusesAMailFileItCannotWrite) {
    const std::string mail = std::string(kMessageHeader) + "`.`2Hi\r\n``";
    WriteText(Lord("mail1.dat"), mail);
    // Asserted because the rest of the test means nothing if the file is still writable.
    ASSERT_EQ(chmod((dir / Lord("mail1.dat")).c_str(), 0444), 0);
    const CommandResult refused = Run({"mail", "clear", "Ann"});
    EXPECT_EQ(refused.code, 1);
    // The message names the file and the player, and the mail must still be there whole: a refused
    // clear may not cut the file short.
    EXPECT_NE(refused.err.find("mail1.dat (Ann) "), std::string::npos) << refused.err;
    EXPECT_EQ(Text(dir.Read(Lord("mail1.dat"))), mail);
}

}  // namespace
