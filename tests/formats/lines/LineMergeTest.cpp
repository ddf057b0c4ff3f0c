// The sysop's lines merged with a change made beside the editor.
#include "formats/lines/LineMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One line per letter, each ending in CR LF.
std::vector<FileLine> L(const std::string& letters) {
    std::vector<FileLine> lines;
    for (const char c : letters) lines.push_back({std::string(1, c), "\r\n"});
    return lines;
}

// Both sides are compared with the lines as first read, and a stretch changed by both is no merge
// unless they made the same change, which is then kept once. A move counts as a line taken out and
// put in elsewhere: in "bacd" the line a still stands, so their A replaces it and gives "bAcd". In
// "bcad" it is a itself that moved, and their edit of it has no place to go. Two inserts at one
// place have no order to prefer, so they are refused too.
TEST(LineMerge, ChangesToDifferentLinesAreBothKeptAndToTheSameOnesAreNone) {
    const struct {
        const char* name;
        const char* read;
        const char* mine;
        const char* now;
        const char* merged;  // nullptr: no merge
    } cases[] = {
        {"only mine", "abcd", "aXcd", "abcd", "aXcd"},
        {"only theirs", "abcd", "abcd", "abYd", "abYd"},
        {"next lines edited", "abcd", "aXcd", "abYd", "aXYd"},
        {"far apart", "abcdef", "Xbcdef", "abcdeY", "XbcdeY"},
        {"mine inserted, theirs edited", "abcd", "abNcd", "Ybcd", "YbNcd"},
        {"mine deleted, theirs appended", "abcd", "acd", "abcdZ", "acdZ"},
        {"mine moved, theirs edited another", "abcd", "bacd", "abcY", "bacY"},
        {"both made the same edit", "abcd", "aXcd", "aXcd", "aXcd"},
        {"the same edit beside another", "abcd", "aXcd", "aXcY", "aXcY"},
        {"the same line edited twice", "abcd", "aXcd", "aYcd", nullptr},
        {"mine deleted a line theirs edited", "abcd", "acd", "aYcd", nullptr},
        {"both inserted at one place", "abcd", "abMcd", "abTcd", nullptr},
        {"mine moved a line above one theirs edited", "abcd", "bacd", "Abcd", "bAcd"},
        {"mine moved a line theirs edited", "abcd", "bcad", "Abcd", nullptr},
        {"insert before a changed stretch", "abcd", "aNbcd", "aYcd", "aNYcd"},
        {"insert after a changed stretch", "abcd", "aXNcd", "abcYd", "aXNcYd"},
        {"from nothing", "", "M", "T", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the common starting point, the sysop's lines, then those in the file
        // now.
        const std::optional<std::vector<FileLine>> merged = MergeLines(L(c.read), L(c.mine), L(c.now));
        if (c.merged)
            EXPECT_EQ(merged, L(c.merged));
        else
            EXPECT_EQ(merged, std::nullopt);
    }
}

TEST(LineMerge, LinesDifferingOnlyInTheirEndAreDifferentLines) {
    std::vector<FileLine> now = L("abc");
    // Their change is only to the end of line b, but the sysop replaced that line, so both changed
    // it.
    now[1].end = "\n";
    EXPECT_EQ(MergeLines(L("abc"), L("aXc"), now), std::nullopt);
}

// Here the other side changed the comment and the blanks of the count, and the sysop added a line;
// the two do not touch.
TEST(LineMerge, TheCommentIsOneMoreLineAndTheCountIsTheFilesNow) {
    const LineFile read{FileLine{"** c **", "\r\n"}, FileLine{"3", "\r\n"}, L("abc")};
    LineFile mine = read;
    mine.lines = L("abcN");
    LineFile now = read;
    now.comment->text = "** changed **";
    now.count->text = " 3";
    const std::optional<LineFile> merged = MergeLineFiles(read, mine, now);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->comment, now.comment);
    EXPECT_EQ(merged->lines, L("abcN"));
    const std::vector<uint8_t> written = LineFileBytes(*merged);
    const std::string bytes(written.begin(), written.end());
    // The merge takes over the count " 3", and writing then makes it 4 to fit the four lines.
    EXPECT_EQ(bytes, "** changed **\r\n4\r\na\r\nb\r\nc\r\nN\r\n");
    // Now both sides have changed the comment differently, and that alone stops the whole merge.
    mine.comment->text = "** mine **";
    EXPECT_EQ(MergeLineFiles(read, mine, now), std::nullopt);
}

}  // namespace
