// Mail files byte for byte: the message's shape, the file's name and the append.
#include "formats/mail/MailFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "console/core/ProgramEnd.h"
#include "files/LordDirectory.h"
#include "formats/mail/GiftCodes.h"
#include "tests/support/TestDirectory.h"

namespace {

// Each message starts with this head. Its leading line end matters when appending, because the
// message before closes without one.
const std::string kHead =
    "\r\n`%The sysop used VEX's LORD mailer to send you this...\r\n"
    "`0-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n";

// Takes line numbers from 1, as a user counts them, and stores them from index 0. A number of 0
// would index outside the array.
MessageLines Lines(const std::map<int, std::string>& filled) {
    MessageLines lines;
    for (const auto& [number, text] : filled) lines[static_cast<size_t>(number - 1)] = text;
    return lines;
}

// The braces select the iterator-range constructor, since string iterators can't convert to
// uint8_t.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// An ordinary line gets the prefix `.`2, while a gift line is written bare. Empty lines before the
// last filled one are kept, those after it are dropped, and a message with no text still gets one
// empty line.
TEST(MessageBytes, HeaderRuleBodyUpToTheLastFilledLineAndClose) {
    const struct {
        const char* name;
        std::map<int, std::string> lines;
        std::string body;
    } cases[] = {
        {"one line", {{1, "Hi"}}, "`.`2Hi\r\n"},
        {"lines 1 and 3", {{1, "one"}, {3, "three"}}, "`.`2one\r\n`.`2\r\n`.`2three\r\n"},
        {"all empty", {}, "`.`2\r\n"},
        {"only line 15",
         {{15, "end"}},
         [] {
             std::string body;
             for (int i = 1; i < 15; ++i) body += "`.`2\r\n";
             return body + "`.`2end\r\n";
         }()},
        {"gift, colour code, capital B",
         {{1, "`b500"}, {2, "`2Hello"}, {3, "`B500"}, {4, "`gold"}, {5, "`K"}},
         "`b500\r\n`.`2`2Hello\r\n`.`2`B500\r\n`.`2`gold\r\n`K\r\n"},
        {"a lone back-quote is no gift", {{1, "`"}}, "`.`2`\r\n"},
        {"gift typed with text after it", {{1, "`: and more"}}, "`: and more\r\n"},
    };
    for (const auto& c : cases) {
        // The closing mark has no line end of its own.
        EXPECT_EQ(MessageBytes(Lines(c.lines)), Bytes(kHead + c.body + "``")) << c.name;
    }
}

TEST(MessageBytes, RuleIsTheCodeAndSeventyFiveCharacters) {
    const std::string head = kHead;
    // Steps over the two-character colour code. Searching for the carriage return from here finds
    // the end of the rule and not an earlier line.
    const size_t start = head.find("`0") + 2;
    const std::string rule = head.substr(start, head.find('\r', start) - start);
    // An odd count, so the alternating rule starts and ends with the same character.
    EXPECT_EQ(rule.size(), 75u);
    EXPECT_EQ(rule.front(), '-');
    EXPECT_EQ(rule.back(), '-');
}

TEST(GiftLines, TheTwelveSelectorsExactlyAndCaseSensitive) {
    const std::string gifts = "+,:;DEGKMb{}";
    // All 256 byte values are tried, so a selector accepted by mistake shows, as does a letter
    // taken in the wrong case.
    for (int ch = 0; ch < 256; ++ch) {
        const std::string line = std::string("`") + static_cast<char>(ch) + "1";
        EXPECT_EQ(IsGiftLine(line), gifts.find(static_cast<char>(ch)) != std::string::npos) << ch;
    }
    // A gift needs a selector behind the back-quote, and the back-quote must be the first
    // character of the line.
    EXPECT_FALSE(IsGiftLine("`"));
    EXPECT_FALSE(IsGiftLine("x`b5"));
}

// The Alt letter and the selector written to the file are separate things: Alt-C writes +, Alt-F
// writes a comma and Alt-B a lower-case b.
TEST(GiftCodes, TheTwelveAltKeysTheirCodesAmountsHelpAndMarkers) {
    const struct {
        uint8_t altScan;
        char altLetter, selector;
        int width;
        int32_t low, high;
        const char* help;
        const char* marker;  // shown for the line of the code and 1234567
    } rows[] = {
        {48, 'B', 'b', 10, -2000000000, 2000000000, "Add to users bank by amount you specify",
         " <Add 1,234,567 to users bank> "},
        {34, 'G', 'G', 10, -2000000000, 2000000000, "Add to users pocket gold by amount you specify",
         " <Add 1,234,567 to users pocket> "},
        {18, 'E', 'E', 10, -2000000000, 2000000000, "Add to users experience by amount you specify",
         " <Add 1,234,567 to users experience> "},
        {46, 'C', '+', 5, -32000, 32000, "Users charm becomes amount you specify",
         " <Users charm will become 1,234,567> "},
        {50, 'M', 'M', 5, -32000, 32000, "Add to users strength by amount you specify",
         " <Add 1,234,567 to users strength> "},
        {32, 'D', 'D', 5, -32000, 32000, "Add to users defence by amount you specify",
         " <Add 1,234,567 to users defence> "},
        {33, 'F', ',', 5, -32000, 32000, "Add to users forest fights by amount you specify",
         " <Add 1,234,567 to users forest fights> "},
        {22, 'U', ':', 5, -32000, 32000, "Add to users user fights by amount you specify",
         " <Add 1,234,567 to users user fights> "},
        {25, 'P', ';', 5, -32000, 32000, "Increase users HP Max by amount you specify",
         " <Add 1,234,567 to users HP Max> "},
        {35, 'H', '}', 0, 0, 0, "Add to users charm by 1", " <Increase users charm by one> "},
        {38, 'L', '{', 0, 0, 0, "Give user another lay", " <User will be laid yet again (1 added)> "},
        {37, 'K', 'K', 0, 0, 0, "Give user another kid", " <Give the user another kid> "},
    };
    // Catches a code added to the table without a row here.
    ASSERT_EQ(GiftCodes().size(), std::size(rows));
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("Alt-") + row.altLetter);
        const GiftCode* code = GiftCodeForAltKey(row.altScan);
        ASSERT_NE(code, nullptr);
        // Compares addresses: both lookups must return the same table entry, not equal copies.
        EXPECT_EQ(code, GiftCodeFor(row.selector));
        EXPECT_EQ(code->altLetter, row.altLetter);
        EXPECT_EQ(code->amountWidth, row.width);
        // A width of 0 means the code takes no amount, so its limits are not compared.
        if (row.width > 0) {
            EXPECT_EQ(code->low, row.low);
            EXPECT_EQ(code->high, row.high);
        }
        EXPECT_EQ(code->help, row.help);
        // The marker shows the amount with thousands separators and doesn't apply the limits:
        // 1234567 appears even for codes that stop at 32000. Codes without an amount ignore the
        // digits.
        EXPECT_EQ(GiftMarker(*code, std::string("`") + row.selector + "1234567"), row.marker);
    }
}

class MailFileOnDisk : public testing::Test {
protected:
    // SaveMessage gets just a number, so the directory comes from this shared setting. The member
    // dir_ is built before the constructor body runs, so its path is ready here.
    MailFileOnDisk() { SetLordDirectory(dir_.Path() + "/"); }
    TestDirectory dir_;
};

TEST_F(MailFileOnDisk, NewFileAsSpeltThenAppendAfterTheEarlierMessage) {
    SaveMessage(0, Lines({{1, "Hi"}}));
    const std::string first = kHead + "`.`2Hi\r\n``";
    EXPECT_EQ(dir_.Read("mail0.dat"), Bytes(first));
    SaveMessage(0, Lines({{1, "`b1000"}}));
    // The second message follows the first directly, with nothing between the closing mark and the
    // new head.
    EXPECT_EQ(dir_.Read("mail0.dat"), Bytes(first + kHead + "`b1000\r\n``"));
    EXPECT_EQ(dir_.Names(), std::vector<std::string>({"mail0.dat"}));
}

TEST_F(MailFileOnDisk, ExistingFileIsFoundWhateverTheCaseOfItsName) {
    dir_.Write("MAIL1.DAT", Bytes("old``"));
    // This content has no closing mark; the append doesn't depend on one.
    dir_.Write("Mail2.Dat", Bytes("x"));
    SaveMessage(1, Lines({{1, "a"}}));
    SaveMessage(2, Lines({{1, "b"}}));
    // The new message goes into the file as it is spelt on disk, and no second file appears beside
    // it.
    EXPECT_EQ(dir_.Read("MAIL1.DAT"), Bytes("old``" + kHead + "`.`2a\r\n``"));
    EXPECT_EQ(dir_.Read("Mail2.Dat"), Bytes("x" + kHead + "`.`2b\r\n``"));
    EXPECT_EQ(dir_.Names(), std::vector<std::string>({"MAIL1.DAT", "Mail2.Dat"}));
}

TEST_F(MailFileOnDisk, ADirectoryInItsPlaceIsARunTimeErrorAndNothingIsTouched) {
    dir_.MakeDirectory("mail3.dat");
    EXPECT_THROW(SaveMessage(3, Lines({{1, "a"}})), RunTimeError);
    // The failed save must not leave a file inside the directory either.
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "mail3.dat"));
    EXPECT_EQ(dir_.Names(), std::vector<std::string>({"mail3.dat"}));
}

}  // namespace
