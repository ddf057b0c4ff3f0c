// Message lines and Handles drawn into the off-screen page: colour codes,
// gift markers, and what the selection bar measures.
#include "mailer/RenderLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Page.h"
#include "console/Teletype.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using RenderLineOnPage = HeadlessConsole;

std::string PageText(int x, int y, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text +=
            static_cast<char>(OffscreenPage[static_cast<size_t>((y - 1) * 160 + (x - 1 + static_cast<int>(i)) * 2)]);
    return text;
}

uint8_t PageAttr(int x, int y) { return OffscreenPage[static_cast<size_t>((y - 1) * 160 + (x - 1) * 2 + 1)]; }

TEST_F(RenderLineOnPage, CodesColourTheForegroundAndGiftsShowTheirMarkers) {
    const struct {
        const char* text;
        std::string shown;
        std::vector<uint8_t> attrs;  // of the first cells, from a start of 0x12
    } cases[] = {
        {"`%Hi`.x`0y", "Hixy", {0x1F, 0x1F, 0x12, 0x1A}},
        {"`b1234567", " <Add 1,234,567 to users bank> ", {0x12}},
        {"`G-1500", " <Add -1,500 to users pocket> ", {}},
        {"`E12", " <Add 12 to users experience> ", {}},
        {"`M5", " <Add 5 to users strength> ", {}},
        {"`D5", " <Add 5 to users defence> ", {}},
        {"`,5", " <Add 5 to users forest fights> ", {}},
        {"`:5", " <Add 5 to users user fights> ", {}},
        {"`;5", " <Add 5 to users HP Max> ", {}},
        {"`+-3", " <Users charm will become -3> ", {}},
        {"`{", " <User will be laid yet again (1 added)> ", {}},
        {"`}", " <Increase users charm by one> ", {}},
        {"`K", " <Give the user another kid> ", {}},
        // An amount that is no number is 0; leading blanks are skipped.
        {"`bten", " <Add 0 to users bank> ", {}},
        {"`b  42", " <Add 42 to users bank> ", {}},
        {"`b9999999999", " <Add 0 to users bank> ", {}},
        // A gift in the middle ends the text; its amount is still read from the third character.
        {"`4ab`b7", "ab <Add 0 to users bank> ", {0x14, 0x14, 0x14}},
        // Neither colour nor gift: the back-quote stands, and so does black.
        {"`B500 `g`^x`", "`B500 `g`^x`", {0x12}},
        {"``1x", "`x", {0x12, 0x11}},
    };
    for (const auto& c : cases) {
        PageFill(1, 5, 80, 5, ' ');
        CurrentAttr = 0x12;
        RenderLine(3, 5, c.text);
        EXPECT_EQ(PageText(3, 5, c.shown.size() + 1), c.shown + " ") << c.text;
        for (size_t i = 0; i < c.attrs.size(); ++i)
            EXPECT_EQ(PageAttr(3 + static_cast<int>(i), 5), c.attrs[i]) << c.text << " at " << i;
    }
}

TEST_F(RenderLineOnPage, NothingSpillsOntoTheNextRow) {
    PageFill(1, 5, 80, 6, '.');
    RenderLine(70, 5, "`{");
    EXPECT_EQ(PageText(70, 5, 11), " <User will");
    EXPECT_EQ(PageText(1, 6, 80), std::string(80, '.'));
    RenderLine(79, 5, "abc");
    EXPECT_EQ(PageText(79, 5, 2), "ab");
    EXPECT_EQ(PageText(1, 6, 1), ".");
}

TEST(StripCodes, DropsColourCodesOnly) {
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"`%Grim`7tooth", "Grimtooth"},
        {"`.a`2b`0c`!d`@e`#f`$g", "abcdefg"},
        {"`b500", "`b500"},
        {"`^x`B`", "`^x`B`"},
        {"``1x", "`x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StripCodes(c.text), c.stripped) << c.text;
}

}  // namespace
