#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "formats/records/RecordMerge.h"

namespace {

// Records of one letter each, written as a string: "abc" is three records.
// In mine, "-" is a record left out of the save; a capital is an edit.
std::vector<uint8_t> Bytes(std::string_view letters) { return {letters.begin(), letters.end()}; }

std::vector<EditedRecord> Edited(std::string_view base, std::string_view mine) {
    std::vector<EditedRecord> edited;
    for (size_t i = 0; i < base.size(); ++i) {
        EditedRecord record{{static_cast<uint8_t>(base[i])}, std::nullopt, false};
        if (mine[i] != '-') {
            record.mine = RecordBytes{static_cast<uint8_t>(mine[i])};
            record.edited = mine[i] != base[i];
        }
        edited.push_back(record);
    }
    return edited;
}

// The merged file, each conflict shown as [mine|theirs].
std::string Shown(const std::vector<MergedRecord>& merged) {
    std::ostringstream out;
    for (const MergedRecord& record : merged) {
        if (record.Conflict())
            out << '[' << static_cast<char>(record.taken->at(0)) << '|' << static_cast<char>(record.theirs->at(0))
                << ']';
        else if (record.taken)
            out << static_cast<char>(record.taken->at(0));
    }
    return out.str();
}

TEST(MergeRecords, ThreeWayByPlace) {
    const struct {
        const char* base;
        const char* mine;
        const char* theirs;
        const char* result;
    } cases[] = {
        {"abc", "abc", "abc", "abc"},          // nobody changed anything
        {"abc", "aBc", "abc", "aBc"},          // only the sysop
        {"abc", "abc", "abx", "abx"},          // only the game: a browse leaves it
        {"abc", "aBc", "abx", "aBx"},          // each its own record: both kept
        {"abc", "aBc", "ayc", "a[B|y]c"},      // both, differently: asked
        {"abc", "aBc", "aBc", "aBc"},          // both, alike: no conflict
        {"abc", "aBc", "abcde", "aBcde"},      // the game appended two
        {"abc", "aBc", "ayczz", "a[B|y]czz"},  // a conflict and appended records
        {"abc", "a-c", "abc", "ac"},           // left out, the game did not touch it
        {"abc", "a-C", "ayc", "ayC"},          // left out, the game changed it: the game's stands
        {"", "", "pq", "pq"},                  // an empty file the game filled
    };
    for (const auto& c : cases) {
        const auto merged = MergeRecords(Edited(c.base, c.mine), Bytes(c.theirs), 1);
        ASSERT_TRUE(merged) << c.base << " " << c.mine << " " << c.theirs;
        EXPECT_EQ(Shown(*merged), c.result) << "base " << c.base << ", mine " << c.mine << ", theirs " << c.theirs;
    }
}

TEST(MergeRecords, AFileOfAnotherShapeAllowsNoMerge) {
    const auto edited = Edited("abc", "aBc");
    // Two-byte records: five bytes are not whole; two records are fewer than were read.
    std::vector<EditedRecord> pairs = {{{'a', 'a'}, RecordBytes{'A', 'A'}, true},
                                       {{'b', 'b'}, RecordBytes{'b', 'b'}, false},
                                       {{'c', 'c'}, RecordBytes{'c', 'c'}, false}};
    EXPECT_FALSE(MergeRecords(edited, Bytes("ab"), 1)) << "shorter";
    EXPECT_FALSE(MergeRecords(pairs, Bytes("aabbc"), 2)) << "not whole records";
    EXPECT_FALSE(MergeRecords(pairs, Bytes("aabb"), 2)) << "fewer records";
    EXPECT_TRUE(MergeRecords(pairs, Bytes("aabbccdd"), 2)) << "one appended";
}

TEST(MergeRecords, TheGamesRecordsAreAdjustedWhereTheyAreTaken) {
    // The adjustment stands for a reference the sysop's save moves.
    const auto up = [](RecordBytes r) {
        r[0] = static_cast<uint8_t>(std::toupper(r[0]));
        return r;
    };
    const auto merged = MergeRecords(Edited("abc", "abC"), Bytes("xbcd"), 1, up);
    ASSERT_TRUE(merged);
    // Changed by the game: adjusted; unchanged: the sysop's own; appended: adjusted.
    EXPECT_EQ(Shown(*merged), "XbCD");
    EXPECT_EQ(JoinedRecords(*merged), Bytes("XbCD"));
}

TEST(MergeRecords, AnyEditedCountsOnlyTheSysopsEdits) {
    EXPECT_FALSE(AnyEdited(Edited("abc", "a-c")));
    EXPECT_TRUE(AnyEdited(Edited("abc", "aBc")));
}

}  // namespace
