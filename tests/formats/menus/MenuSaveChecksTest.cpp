#include "formats/menus/MenuSaveChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(LastLineHoldingAnything, IsTheLowestLineThatIsNotBlank) {
    MenuCanvas canvas;
    EXPECT_EQ(LastLineHoldingAnything(canvas), 1);
    canvas.At(5, 44) = {' ', 0x10};  // a blank on blue is drawing too
    EXPECT_EQ(LastLineHoldingAnything(canvas), 44);
    canvas.At(80, 100) = {'x', 7};
    EXPECT_EQ(LastLineHoldingAnything(canvas), 100);
}

TEST(ProblemsLoadingBack, NameTheLinesAndWhy) {
    // In column 80 a backquote counts only as a column 80 problem for colour codes, since it is
    // not written at all; ANSI writes it and reports the backquote. A blank there loses nothing
    // that is reported, even on a coloured background. 0x01 is what a loaded "``" becomes, so it
    // is fine.
    const struct {
        int column;
        uint8_t character;
        bool backquote, control, column80;  // for colour codes; ANSI writes column 80
    } cases[] = {
        {1, '`', true, false, false},  {40, '\n', false, true, false}, {2, '\r', false, true, false},
        {3, '\b', false, true, false}, {4, 0x1B, false, true, false},  {5, 0x1A, false, true, false},
        {80, 'x', false, false, true}, {80, '`', false, false, true},  {7, 0x01, false, false, false},
        {8, '@', false, false, false}, {9, 0x00, false, false, false}, {80, ' ', false, false, false},
    };
    for (const auto& c : cases) {
        MenuCanvas canvas;
        canvas.At(c.column, 7) = {c.character, 0x4E};
        const bool any = c.backquote || c.control || c.column80;
        const LoadBackProblems codes = ProblemsLoadingBack(canvas, SaveFormat::ColourCodes, 10);
        EXPECT_EQ(codes.Lines, any ? std::vector<int>{7} : std::vector<int>{}) << int(c.character) << "@" << c.column;
        EXPECT_EQ(codes.Backquote, c.backquote) << int(c.character);
        EXPECT_EQ(codes.ControlCharacter, c.control) << int(c.character);
        EXPECT_EQ(codes.Column80, c.column80) << int(c.character);
        const LoadBackProblems ansi = ProblemsLoadingBack(canvas, SaveFormat::Ansi, 10);
        EXPECT_EQ(ansi.Any(), c.character == '`' || c.control) << int(c.character) << "@" << c.column;
        EXPECT_FALSE(ansi.Column80);
        EXPECT_FALSE(ProblemsLoadingBack(canvas, SaveFormat::Ansi, 6).Any()) << "line 7 is not saved";
    }
}

TEST(ProblemsLoadingBack, ListsEveryLineInOrder) {
    MenuCanvas canvas;
    for (int line : {3, 12, 99}) canvas.At(10, line).Character = '`';
    canvas.At(1, 12).Character = '\n';
    const LoadBackProblems problems = ProblemsLoadingBack(canvas, SaveFormat::Ansi, 150);
    EXPECT_EQ(problems.Lines, (std::vector<int>{3, 12, 99}));
    EXPECT_TRUE(problems.Backquote);
    EXPECT_TRUE(problems.ControlCharacter);
}

}  // namespace
