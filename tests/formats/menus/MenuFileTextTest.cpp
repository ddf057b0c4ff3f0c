/*
 * Checks how a menu file is cut into sections and how those are listed and looked up.
 * IndexMenuFile scans the text once and records where each header, body and end lies;
 * BuildMenuList lists the headers of two texts, and FindSection searches an index. A header is @#
 * at the start of a line with a name behind it, and a Ctrl-Z ends the readable text.
 */
#include "formats/menus/MenuFileText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Each section as name@header,body,end/occurrence.
std::vector<std::string> Described(const MenuFileIndex& index) {
    std::vector<std::string> sections;
    for (const MenuSection& s : index.Sections)
        sections.push_back(std::string(s.Name) + "@" + std::to_string(s.Header) + "," + std::to_string(s.Body) + "," +
                           std::to_string(s.End) + "/" + std::to_string(s.Occurrence));
    return sections;
}

// Positions are byte offsets, and a section ends where the next header, a bare @# or the Ctrl-Z
// starts. In the first row A has its header at 0, its body at 5 after the line end, and its end at
// 8, where B begins. Occurrence counts earlier sections of the same name in any case, so MAIN
// after Main is 1.
TEST(MenuFileIndex, FindsEachSectionAndWhereItEndsInOneScan) {
    const struct {
        std::string file;
        std::vector<std::string> sections;
        size_t readable;
        size_t behindEnd;
    } cases[] = {
        {"@#A\r\na\r\n@#B\r\nb\r\n", {"A@0,5,8/0", "B@8,13,16/0"}, 16, 0},
        {"@#A\nx\r@#B\rc", {"A@0,4,6/0", "B@6,10,11/0"}, 11, 0},      // LF and CR alone end lines too
        {"@#A\n\r@#B", {"A@0,4,5/0", "B@5,8,8/0"}, 8, 0},             // LF CR is two line ends
        {"lead\r\n@#A\r\nx@#B\r\n @#C\r\n", {"A@6,11,23/0"}, 23, 0},  // "@#" inside a line is no header
        {"@#A\r\na\r\n@#\r\nloose\r\n@#B\r\n", {"A@0,5,8/0", "B@19,24,24/0"}, 24, 0},  // a bare "@#" ends A
        {"@#Main\r\n@#MAIN\r\n@#main\r\n@#MAINS\r\n",
         {"Main@0,8,8/0", "MAIN@8,16,16/1", "main@16,24,24/2", "MAINS@24,33,33/0"},
         33,
         0},
        {"@#A\r\na\r\n@#\x1A"
         "Edited Using Vexillum 1.6\r\n",
         {"A@0,5,8/0"},
         10,
         0},
        {"@#A\r\na\x1A\r\n@#B\r\nb\r\n@#C\r\n@#\x1A"
         "Edited\r\n",
         {"A@0,5,6/0"},
         6,
         2},                                          // a stray Ctrl-Z hides B and C
        {"@#A\r\n\x1A@#B\r\n", {"A@0,5,5/0"}, 5, 1},  // the mark's place starts a line
        {"\x1A"
         "a\r\n",
         {},
         0,
         0},
        {"", {}, 0, 0},
        {"@", {}, 1, 0},
    };
    for (const auto& c : cases) {
        const MenuFileIndex index = IndexMenuFile(c.file);
        EXPECT_EQ(Described(index), c.sections) << testing::PrintToString(c.file);
        EXPECT_EQ(index.Readable, c.readable) << testing::PrintToString(c.file);
        // Headers behind the Ctrl-Z are counted, not indexed. The closing @# with Ctrl-Z right
        // behind it has no name and doesn't count.
        EXPECT_EQ(index.SectionsBehindEnd, c.behindEnd) << testing::PrintToString(c.file);
    }
}

TEST(MenuList, ListsEveryHeaderWithItsWholeNameInFileOrder) {
    // The Ctrl-Z literal stands apart because the E of Edited is a hex digit and would extend the
    // escape. AFTER lies behind it and is not listed.
    const std::string txt =
        "before\r\n@#MAIN\r\nbody @#x\r\n@#\r\n@#LONGMENUNAME\r\n@#Main\r\n@#MAIN\r\n"
        "@#\x1A"
        "Edited\r\n@#AFTER\r\n"s;
    const std::string ext = "@#EXTRA\nx\n@#MAIN\r\n";
    const std::vector<MenuEntry> list = BuildMenuList(txt, ext);
    // Occurrences start again at 0 for the second text, so its MAIN is 0 although the first text
    // already has three.
    const std::vector<MenuEntry> expected = {
        {"MAIN", MenuSource::Txt, 0}, {"LONGMENUNAME", MenuSource::Txt, 0}, {"Main", MenuSource::Txt, 1},
        {"MAIN", MenuSource::Txt, 2}, {"EXTRA", MenuSource::Ext, 0},        {"MAIN", MenuSource::Ext, 0},
    };
    EXPECT_EQ(list, expected);
    // The entry name is cut to 8 characters, while the list keeps the whole name.
    EXPECT_EQ(list[1].EntryName(), "LONGMENU");
    EXPECT_EQ(list[0].EntryName(), "MAIN");
}

TEST(MenuList, BareMarksAndAMissingSecondFileGiveOnlyWhatIsThere) {
    EXPECT_TRUE(BuildMenuList("@#\r\n@#\r\nplain\r\n", "").empty());
    // The last header counts even without a line end.
    const std::vector<MenuEntry> list = BuildMenuList("@#A\r\n@#B", "");
    ASSERT_EQ(list.size(), 2u);
    for (const MenuEntry& entry : list) EXPECT_EQ(entry.EntrySource, MenuSource::Txt);
}

TEST(MenuSection, IsFoundByNameInAnyCaseAndByOccurrence) {
    const std::string file = "@#Lower\r\n@#ALPHA\r\n@#alpha\r\n";
    const MenuFileIndex index = IndexMenuFile(file);
    const struct {
        std::string name;
        int occurrence;
        int found;  // index into the sections, -1 for none
    } cases[] = {{"LOWER", 0, 0},  {"lower", 0, 0}, {"Alpha", 0, 1},  {"ALPHA", 1, 2},
                 {"ALPHA", 2, -1}, {"LOWE", 0, -1}, {"LOWERS", 0, -1}};
    // The whole name must match, so neither LOWE nor LOWERS finds Lower. Occurrence 1 gives the
    // second match, and asking for one more than exists gives null.
    for (const auto& c : cases) {
        const MenuSection* section = FindSection(index, c.name, c.occurrence);
        // The result points into the index's own sections, so subtracting their start gives the
        // position.
        EXPECT_EQ(section ? static_cast<int>(section - index.Sections.data()) : -1, c.found) << c.name << c.occurrence;
    }
    EXPECT_TRUE(IsHeader("@#X"));
    EXPECT_FALSE(IsHeader("@#"));
    EXPECT_FALSE(IsHeader(" @#X"));
}

}  // namespace
