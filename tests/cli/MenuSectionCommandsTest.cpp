// menus rename and menus delete: the drawer's name rules, every other byte
// of the file kept, the version replaced kept.
#include "tests/cli/CommandTest.h"

namespace {

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A name twice, LF and CR LF ends, a section behind a Ctrl-Z.
constexpr std::string_view kTxt =
    "; menus\r\n@#MAIN\r\nfirst\r\n@#Bank\r\nbank\n@#MAIN\r\nsecond\r\n@#\x1A@#OLD\r\nx\r\n";
// NEWS is the one section of this file, so deleting it must leave the file empty.
constexpr std::string_view kExt = "@#NEWS\r\nnews\r\n";

class MenuSections : public CommandTest {
protected:
    MenuSections() {
        WriteText(Lord("LORDTXT.DAT"), std::string(kTxt));
        WriteText(Lord("LORDEXT.DAT"), std::string(kExt));
    }
};

// Each row is the command, its message and both files afterwards. Names are found in either case
// and stored in capitals. A section's own name does not count as taken, so Bank may become BANK,
// and MAIN renamed MAIN is nothing to change. Names have to differ within one file only: NEWS of
// LORDEXT.DAT becomes MAIN although LORDTXT.DAT has two. What stands behind the Ctrl-Z is kept
// byte for byte.
TEST_F(MenuSections, RenameAndDeleteChangeOnlyTheirSection) {
    // Lives to the end of the test, as the listing of versions there needs the saves in the loop
    // to have kept what they replaced.
    const KeepingVersions keeping;
    const struct {
        std::vector<std::string> words;
        std::string out;
        std::string txt;
        std::string ext;
    } cases[] = {
        {{"rename", "bank", "vault"},
         "LORDTXT.DAT: Bank: renamed VAULT\n",
         "; menus\r\n@#MAIN\r\nfirst\r\n@#VAULT\r\nbank\n@#MAIN\r\nsecond\r\n@#\x1A@#OLD\r\nx\r\n",
         std::string(kExt)},
        {{"rename", "BANK", "bank"},
         "LORDTXT.DAT: Bank: renamed BANK\n",
         "; menus\r\n@#MAIN\r\nfirst\r\n@#BANK\r\nbank\n@#MAIN\r\nsecond\r\n@#\x1A@#OLD\r\nx\r\n",
         std::string(kExt)},
        {{"rename", "main", "TWO", "--occurrence", "2"},
         "LORDTXT.DAT: MAIN (2): renamed TWO\n",
         "; menus\r\n@#MAIN\r\nfirst\r\n@#Bank\r\nbank\n@#TWO\r\nsecond\r\n@#\x1A@#OLD\r\nx\r\n",
         std::string(kExt)},
        {{"rename", "BANK", "\xc3\x84\xc3\x96"},  // CP437 0x8E 0x99
         "LORDTXT.DAT: Bank: renamed \xc3\x84\xc3\x96\n",
         "; menus\r\n@#MAIN\r\nfirst\r\n@#\x8E\x99\r\nbank\n@#MAIN\r\nsecond\r\n@#\x1A@#OLD\r\nx\r\n",
         std::string(kExt)},
        {{"rename", "NEWS", "MAIN", "--in", "lordext.dat"},
         "LORDEXT.DAT: NEWS: renamed MAIN\n",
         std::string(kTxt),
         "@#MAIN\r\nnews\r\n"},
        {{"delete", "MAIN", "--occurrence", "2"},
         "LORDTXT.DAT: MAIN (2): deleted\n",
         "; menus\r\n@#MAIN\r\nfirst\r\n@#Bank\r\nbank\n@#\x1A@#OLD\r\nx\r\n",
         std::string(kExt)},
        {{"delete", "news"}, "LORDEXT.DAT: NEWS: deleted\n", std::string(kTxt), ""},
        {{"rename", "MAIN", "MAIN"}, "LORDTXT.DAT: MAIN: nothing to change\n", std::string(kTxt), std::string(kExt)},
        {{"delete", "Bank", "--dry-run"},
         "LORDTXT.DAT: Bank: would be deleted (dry run: nothing written)\n",
         std::string(kTxt),
         std::string(kExt)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        // Each row starts from the same two files, so the expected texts do not build on each
        // other.
        WriteText(Lord("LORDTXT.DAT"), std::string(kTxt));
        WriteText(Lord("LORDEXT.DAT"), std::string(kExt));
        // The rows are const, so the words are copied before menus goes in front.
        std::vector<std::string> words = c.words;
        words.insert(words.begin(), "menus");
        const CommandResult result = Run(words);
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(Text(dir.Read(Lord("LORDTXT.DAT"))), c.txt);
        EXPECT_EQ(Text(dir.Read(Lord("LORDEXT.DAT"))), c.ext);
    }
    // Every save of LORDTXT.DAT replaced the same bytes, which are kept once.
    const CommandResult versions = Run({"versions", "LORDTXT.DAT", "--format", "csv"});
    EXPECT_NE(versions.out.find("\r\n1,LORDTXT.DAT,"), std::string::npos) << "the saves kept the file they replaced";
    // Five rows save LORDTXT.DAT (three renames of Bank, one rename and one delete of the second
    // MAIN), so keeping each save's version would list a number 2.
    EXPECT_EQ(versions.out.find("\r\n2,LORDTXT.DAT,"), std::string::npos) << "the same bytes kept twice";
}

// Taken names are compared in capitals: bank for the second MAIN collides with Bank, and main for
// it collides with the first MAIN, though the first may be renamed to its own name. NINECHARS is
// one character over the limit of 8. OLD stands behind the Ctrl-Z, where no section is found.
TEST_F(MenuSections, NamesTheDrawerRefusesAreRefused) {
    // Keeping is on, so the empty listing at the end shows that a refusal keeps no version, not
    // that keeping was off.
    const KeepingVersions keeping;
    const struct {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"rename", "BANK", "main"}, "the name MAIN is taken by a section of the file"},
        {{"rename", "MAIN", "bank", "--occurrence", "2"}, "the name BANK is taken"},
        {{"rename", "MAIN", "main", "--occurrence", "2"}, "the name MAIN is taken"},
        {{"rename", "BANK", "NINECHARS"}, "the name NINECHARS has more than 8 characters"},
        {{"rename", "BANK", "TWO WORD"}, "holds a blank or a control character"},
        {{"rename", "BANK", "A\x1B"}, "(U+001B) has no character in CP437"},
        {{"rename", "BANK", ""}, "is empty"},
        {{"rename", "BANK", "\xe2\x82\xac"}, "(U+20AC) has no"},
        {{"rename", "OLD", "NEW"}, "no section OLD in LORDTXT.DAT, LORDEXT.DAT or TRAINTXT.DAT"},
        {{"rename", "MAIN", "NEW", "--in", "LORDEXT.DAT"}, "no section MAIN in LORDEXT.DAT"},
        {{"delete", "MAIN", "--occurrence", "3"}, "no section MAIN (the 3. of that name)"},
        {{"delete", "NEWS", "--in", "LORDTXT.DAT"}, "no section NEWS in LORDTXT.DAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::vector<std::string> words = c.words;
        words.insert(words.begin(), "menus");
        const CommandResult result = Run(words);
        EXPECT_EQ(result.code, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
    // Checked once after all the rows: nothing puts the files back in between, so a write by one
    // of them would show here.
    EXPECT_EQ(Text(dir.Read(Lord("LORDTXT.DAT"))), kTxt);
    EXPECT_EQ(Text(dir.Read(Lord("LORDEXT.DAT"))), kExt);
    EXPECT_EQ(Run({"versions"}).out, "no versions kept\n");
}

}  // namespace
