#include "formats/menus/MenuFileText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(MenuFileLines, EndAtCrLfOrCrLfAndStopAtCtrlZ) {
    const struct {
        std::string file;
        std::vector<std::pair<std::string, std::string>> lines;
    } cases[] = {
        {"a\r\nb\r\n", {{"a", "\r\n"}, {"b", "\r\n"}}},
        {"a\nb\rc", {{"a", "\n"}, {"b", "\r"}, {"c", ""}}},
        {"a\n\rb", {{"a", "\n"}, {"", "\r"}, {"b", ""}}},  // LF CR is two line ends
        {"a\r\r\nb", {{"a", "\r"}, {"", "\r\n"}, {"b", ""}}},
        {"a\r\nb\x1A"
         "c\r\nd\r\n",
         {{"a", "\r\n"}, {"b", ""}}},
        {"\x1A"
         "a\r\n",
         {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const MenuFileLine& line : MenuFileLines(c.file)) got.emplace_back(line.Text, line.End);
        EXPECT_EQ(got, c.lines) << testing::PrintToString(c.file);
    }
}

TEST(MenuList, ListsEveryHeaderWithItsWholeNameInFileOrder) {
    const std::string txt =
        "before\r\n@#MAIN\r\nbody @#x\r\n@#\r\n@#LONGMENUNAME\r\n@#Main\r\n@#MAIN\r\n"
        "@#\x1A"
        "Edited\r\n@#AFTER\r\n"s;
    const std::string ext = "@#EXTRA\nx\n";
    const std::vector<MenuEntry> list = BuildMenuList(txt, ext);
    const std::vector<MenuEntry> expected = {
        {"MAIN", MenuSource::Txt}, {"LONGMENUNAME", MenuSource::Txt}, {"Main", MenuSource::Txt},
        {"MAIN", MenuSource::Txt}, {"EXTRA", MenuSource::Ext},
    };
    EXPECT_EQ(list, expected);
    EXPECT_EQ(list[1].EntryName(), "LONGMENU");
    EXPECT_EQ(list[0].EntryName(), "MAIN");
}

TEST(MenuList, BareMarksAndAMissingSecondFileGiveOnlyWhatIsThere) {
    EXPECT_TRUE(BuildMenuList("@#\r\n@#\r\nplain\r\n", "").empty());
    const std::vector<MenuEntry> list = BuildMenuList("@#A\r\n@#B", "");
    ASSERT_EQ(list.size(), 2u);
    for (const MenuEntry& entry : list) EXPECT_EQ(entry.EntrySource, MenuSource::Txt);
}

TEST(MenuHeader, IsTheNameInCapitals) {
    EXPECT_EQ(HeaderFor("Main"), "@#MAIN");
    EXPECT_EQ(HeaderFor("longintro"), "@#LONGINTRO");
    EXPECT_TRUE(IsHeader("@#X"));
    EXPECT_FALSE(IsHeader("@#"));
    EXPECT_FALSE(IsHeader(" @#X"));
}

}  // namespace
