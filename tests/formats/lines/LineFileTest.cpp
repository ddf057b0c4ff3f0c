// The files of lines byte for byte: every part as read, written back
// unchanged, and the count following the lines.
#include "formats/lines/LineFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The name must be one of the five known types: the check only records a failure, and the result
// is used right after it.
const LineFileType& Type(const char* name) {
    const LineFileType* type = LineFileTypeNamed(name);
    EXPECT_NE(type, nullptr) << name;
    return *type;
}

// Either the bare kind or the whole file name will do, in any case, but not a part of it:
// "NORMSAY.DA" finds nothing.
TEST(LineFile, TheFiveAreKnownByKindOrFileNameInAnyCase) {
    const struct {
        const char* name;
        const char* file;
        bool counted;
    } cases[] = {
        {"NORMSAY", "NORMSAY.DAT", true}, {"goodsay", "GOODSAY.DAT", true},    {"BadSay.dat", "BADSAY.DAT", true},
        {"MLOOKS", "MLOOKS.DAT", false},  {"flooks.DAT", "FLOOKS.DAT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LineFileType* type = LineFileTypeNamed(c.name);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->fileName, c.file);
        EXPECT_EQ(type->counted, c.counted);
    }
    EXPECT_EQ(LineFileTypeNamed("LENEMY.DAT"), nullptr);
    EXPECT_EQ(LineFileTypeNamed("NORMSAY.DA"), nullptr);
}

// In the counted files the first line is the comment and the second the count, whatever it holds;
// the rest are lines. Each keeps the end it was read with, which is what lets mixed files be
// written back exactly. In "c\n\r0\n" the LF ends the comment and the CR ends an empty count, so
// "0" is already a line. The row with binary bytes gives its length, 8, because the text would
// otherwise stop at the zero byte.
TEST(LineFile, EachPartIsReadWithItsOwnEndAndWrittenBackByteForByte) {
    const struct {
        const char* name;
        const char* type;
        std::string bytes;
        std::optional<FileLine> comment;
        std::optional<FileLine> count;
        std::vector<FileLine> lines;
    } cases[] = {
        {"CR LF throughout",
         "NORMSAY",
         "** Said **\r\n2\r\n\"Ow, `e!,\" `g cries.\r\nNo more,`n  `e.\r\n",
         FileLine{"** Said **", "\r\n"},
         FileLine{"2", "\r\n"},
         {{"\"Ow, `e!,\" `g cries.", "\r\n"}, {"No more,`n  `e.", "\r\n"}}},
        {"LF, a lone CR and no final end",
         "GOODSAY",
         "**x**\n2\ra\r\nb",
         FileLine{"**x**", "\n"},
         FileLine{"2", "\r"},
         {{"a", "\r\n"}, {"b", ""}}},
        {"LF CR is two ends", "BADSAY", "c\n\r0\n", FileLine{"c", "\n"}, FileLine{"", "\r"}, {{"0", "\n"}}},
        {"only a comment", "NORMSAY", "** c **", FileLine{"** c **", ""}, std::nullopt, {}},
        {"empty", "BADSAY", "", std::nullopt, std::nullopt, {}},
        {"looks: no header, an empty last line",
         "MLOOKS",
         "is tall.\r\n\r\n",
         std::nullopt,
         std::nullopt,
         {{"is tall.", "\r\n"}, {"", "\r\n"}}},
        {"binary bytes stay in their line",
         "FLOOKS",
         std::string("a\0\x1A\xFF\x01z\r\n", 8),
         std::nullopt,
         std::nullopt,
         {{std::string("a\0\x1A\xFF\x01z", 6), "\r\n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LineFile file = ReadLineFile(Type(c.type), Bytes(c.bytes));
        EXPECT_EQ(file.comment, c.comment);
        EXPECT_EQ(file.count, c.count);
        EXPECT_EQ(file.lines, c.lines);
        // Also holds for files whose count is missing or no number: writing without an edit
        // repairs nothing.
        EXPECT_EQ(Text(LineFileBytes(file)), c.bytes);
    }
}

// The count is rewritten only when its number no longer fits. With two lines " 2 " keeps its
// blanks, even if the lines were edited or moved; with three it becomes a plain "3".
TEST(LineFile, TheCountFollowsTheLinesAndNothingElseChanges) {
    const std::string read = "** Said **\r\n 2 \r\nfirst\r\nsecond\r\n";
    const LineFile file = ReadLineFile(Type("NORMSAY"), Bytes(read));
    const struct {
        const char* name;
        std::vector<FileLine> lines;
        std::string written;
    } cases[] = {
        {"unchanged, the blanks round the count kept", file.lines, read},
        {"one line edited", {{"first", "\r\n"}, {"`%SECOND", "\r\n"}}, "** Said **\r\n 2 \r\nfirst\r\n`%SECOND\r\n"},
        {"inserted",
         {{"first", "\r\n"}, {"new", "\r\n"}, {"second", "\r\n"}},
         "** Said **\r\n3\r\nfirst\r\nnew\r\nsecond\r\n"},
        {"deleted", {{"second", "\r\n"}}, "** Said **\r\n1\r\nsecond\r\n"},
        {"all deleted", {}, "** Said **\r\n0\r\n"},
        {"moved", {{"second", "\r\n"}, {"first", "\r\n"}}, "** Said **\r\n 2 \r\nsecond\r\nfirst\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a copy of the file as read, so the edits do not add up.
        LineFile edited = file;
        edited.lines = c.lines;
        EXPECT_EQ(Text(LineFileBytes(edited)), c.written);
    }
}

TEST(LineFile, ALineWithoutAnEndThatIsNoLongerLastTakesTheFilesEnd) {
    // "last" ends the file without a line end. With a line added behind it, it takes the file's
    // LF, or the two would run together; the count goes from 1 to 2.
    LineFile file = ReadLineFile(Type("GOODSAY"), Bytes("c\n1\nlast"));
    file.lines.push_back({"added", "\n"});
    EXPECT_EQ(Text(LineFileBytes(file)), "c\n2\nlast\nadded\n");
    LineFile looks = ReadLineFile(Type("MLOOKS"), Bytes("a\r\nb\r\nc"));
    // The line without an end moves to the middle and gets CR LF, while "b", now last, keeps the
    // end it had.
    std::swap(looks.lines[1], looks.lines[2]);
    EXPECT_EQ(Text(LineFileBytes(looks)), "a\r\nc\r\nb\r\n");
    LineFile emptied = ReadLineFile(Type("BADSAY"), Bytes("c\n1\nlast"));
    // Without text or end the line would take up no bytes, and the count of 1 would be wrong on
    // the next read.
    emptied.lines[0].text.clear();
    EXPECT_EQ(Text(LineFileBytes(emptied)), "c\n1\n\n") << "an empty last line without an end would be none";
    // The lone CR of "a" would now stand right before the LF of the empty line and be read as a
    // single end. Writing CR LF for "a" keeps the two lines apart.
    LineFile lone = ReadLineFile(Type("FLOOKS"), Bytes("a\rb\n"));
    lone.lines[1].text.clear();
    EXPECT_EQ(Text(LineFileBytes(lone)), "a\r\n\n") << "a\\r\\n would be one line";
    // FileLineEnd picks the end for lines that need one: CR LF if the file has none to go by, and
    // here LF, which ends two of the three lines.
    EXPECT_EQ(FileLineEnd(ReadLineFile(Type("MLOOKS"), Bytes("one line"))), "\r\n") << "none: CR LF";
    EXPECT_EQ(FileLineEnd(ReadLineFile(Type("MLOOKS"), Bytes("a\nb\nc\r\n"))), "\n");
}

// The count must be a number, but need not match the lines: "26" with no lines behind it can still
// be edited. Digits alone are not enough either, as 99999999 is refused. The looks files have no
// count, so even an empty one is editable.
TEST(LineFile, ASayFileWithoutACountCannotBeEdited) {
    const struct {
        const char* type;
        const char* bytes;
        bool editable;
    } cases[] = {
        {"NORMSAY", "c\r\n26\r\n", true},
        {"NORMSAY", "c\r\n 7\r\n", true},
        {"NORMSAY", "c\r\n", false},
        {"NORMSAY", "", false},
        {"BADSAY", "c\r\nabc\r\n", false},
        {"BADSAY", "c\r\n-1\r\n", false},
        {"BADSAY", "c\r\n\r\nx\r\n", false},
        {"GOODSAY", "c\r\n99999999\r\n", false},
        {"MLOOKS", "", true},
        {"FLOOKS", "anything\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.bytes);
        // Reading takes all of these files; it is EditFault that turns some away.
        const LineFile file = ReadLineFile(Type(c.type), Bytes(c.bytes));
        EXPECT_EQ(!EditFault(Type(c.type), file).has_value(), c.editable);
    }
    // Blanks around the number are skipped, but one inside it makes it no number.
    EXPECT_EQ(CountIn({" 26 ", "\r\n"}), 26u);
    EXPECT_EQ(CountIn({"2 6", "\r\n"}), std::nullopt);
}

}  // namespace
