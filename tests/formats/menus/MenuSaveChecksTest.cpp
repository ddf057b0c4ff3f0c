/*
 * The tests set what a save is predicted to lose against what really comes back. Cells are drawn
 * on a canvas, ProblemsLoadingBack lists the losses per line for one save format, and the same
 * canvas goes through SectionBody and LoadMenuText to be compared with the original. The remaining
 * tests follow those losses into the text shown for them, first as counted sentences and then as
 * shortened line ranges.
 */
#include "formats/menus/MenuSaveChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/menus/MenuFileText.h"
#include "formats/menus/MenuLoader.h"

namespace {

using Kinds = std::vector<CellLoss>;

TEST(LastLineHoldingAnything, IsTheLowestLineThatIsNotBlank) {
    MenuCanvas canvas;
    // A blank canvas gives 1 rather than 0, so the result is a usable line number even when
    // nothing is drawn.
    EXPECT_EQ(LastLineHoldingAnything(canvas), 1);
    canvas.At(5, 44) = {' ', 0x10};  // a blank on blue is drawing too
    EXPECT_EQ(LastLineHoldingAnything(canvas), 44);
    canvas.At(80, 100) = {'x', 7};
    EXPECT_EQ(LastLineHoldingAnything(canvas), 100);
}

// The kinds come out in the order of their enum values, since the inner loop counts upwards, so
// the expected lists below must keep that order: Background before BlackText, for example. A line
// without an entry gives an empty list.
Kinds KindsOn(const LoadBackProblems& problems, int line) {
    Kinds kinds;
    for (const LineLosses& losses : problems.Lines)
        if (losses.Line == line)
            for (size_t kind = 0; kind < kCellLossKinds; ++kind)
                if (losses.Cells[kind] > 0) kinds.push_back(static_cast<CellLoss>(kind));
    return kinds;
}

// The body is put between a header and the trailer line, as it would stand in a file, so the
// loader also has to stop where the section ends. EXPECT is used because ASSERT cannot leave a
// function that returns a value.
MenuCanvas Reloaded(const std::string& body) {
    MenuCanvas canvas;
    LoaderState state;
    EXPECT_TRUE(LoadMenuText(canvas, state, "@#M\r\n" + body + "\r\n" + std::string(kTrailerLine), "M"));
    return canvas;
}

// One cell on line 7, the rest blank: what each format loses, and the
// check agrees with what the loader reads back.
TEST(ProblemsLoadingBack, NamesEachKindOfCellAndAgreesWithTheLoader) {
    using enum CellLoss;
    const struct {
        int column;
        // The attribute's low four bits are the text colour, the next three the background and the
        // top bit blinking: 0x9F is 0x80 + 0x10 + 0x0F, blinking white on blue, which gives two
        // losses in colour codes.
        CanvasCell cell;
        // One cell can appear under several kinds, as 0x50 does with its magenta background and
        // black text. A cell lost at column 80 is listed under Column80 alone, though 0x40 also
        // has a coloured background and black text.
        Kinds codes, ansi;
    } cases[] = {
        {10, {'x', 0x0E}, {}, {}},                       // yellow on black
        {10, {'x', 0x1E}, {Background}, {}},             // on blue
        {10, {' ', 0x50}, {Background, BlackText}, {}},  // a blank on magenta
        {10, {'x', 0x8C}, {Blinking}, {}},
        {10, {'x', 0x9F}, {Background, Blinking}, {}},
        {10, {'x', 0x00}, {BlackText}, {}},  // black on black
        {10, {'x', 0x08}, {}, {}},           // dark grey has a code
        {1, {'`', 0x07}, {Backquote}, {Backquote}},
        {40, {'\n', 0x07}, {Control}, {Control}},
        {2, {'\r', 0x07}, {Control}, {Control}},
        {3, {'\b', 0x07}, {Control}, {Control}},
        {4, {0x1B, 0x07}, {Control}, {Control}},
        {5, {0x1A, 0x07}, {Control}, {Control}},
        {80, {'x', 0x07}, {Column80}, {}},
        {80, {' ', 0x40}, {Column80}, {}},  // a red blank is drawing too
        {80, {' ', 0x07}, {}, {}},
        {7, {0x01, 0x0C}, {}, {}},  // the literal back-quote
        {8, {'@', 0x07}, {}, {}},
        {9, {0x00, 0x07}, {}, {}},
    };
    for (const auto& c : cases) {
        MenuCanvas canvas;
        canvas.At(c.column, 7) = c.cell;
        const std::string context = std::to_string(c.cell.Character) + "/" + std::to_string(c.cell.Attribute) + " at " +
                                    std::to_string(c.column);
        for (const auto format : {SaveFormat::ColourCodes, SaveFormat::Ansi}) {
            const Kinds& expected = format == SaveFormat::Ansi ? c.ansi : c.codes;
            const LoadBackProblems problems = ProblemsLoadingBack(canvas, format, 10);
            EXPECT_EQ(KindsOn(problems, 7), expected) << context;
            // A line that loses nothing gets no entry at all, so the list is empty rather than
            // holding zero counts.
            EXPECT_EQ(problems.Lines.size(), expected.empty() ? 0u : 1u) << context;
            EXPECT_FALSE(ProblemsLoadingBack(canvas, format, 6).Any()) << "line 7 is not saved";
            const MenuCanvas back = Reloaded(SectionBody(format, canvas, 10));
            // This works in both directions: a reported loss must really change the reloaded
            // canvas, and a cell with no reported loss must come back equal.
            EXPECT_EQ(back == canvas, expected.empty()) << context << (format == SaveFormat::Ansi ? " ANSI" : " codes");
        }
    }
}

TEST(ProblemsLoadingBack, CountsTheCellsOfEachKindOnEachLine) {
    MenuCanvas canvas;
    for (int column = 1; column <= 30; ++column) canvas.At(column, 3) = {'#', 0x5F};  // white on magenta
    for (int column = 1; column <= 4; ++column) canvas.At(column, 12) = {'*', 0x8E};  // blinking yellow
    canvas.At(80, 12) = {'x', 0x07};
    // This cell counts twice, as black text and as a back-quote, so a line's counts can add up to
    // more than its cells.
    canvas.At(9, 99) = {'`', 0x00};
    const LoadBackProblems problems = ProblemsLoadingBack(canvas, SaveFormat::ColourCodes, 150);
    // The loop below indexes three entries, so a wrong count has to end the test here.
    ASSERT_EQ(problems.Lines.size(), 3u);
    const struct {
        int line;
        std::array<int, kCellLossKinds> cells;  // background, blinking, black, column 80, back-quote, control
    } expected[] = {{3, {30, 0, 0, 0, 0, 0}}, {12, {0, 4, 0, 1, 0, 0}}, {99, {0, 0, 1, 0, 1, 0}}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(problems.Lines[i].Line, expected[i].line);
        EXPECT_EQ(problems.Lines[i].Cells, expected[i].cells) << expected[i].line;
    }
    EXPECT_EQ(problems.Cells(CellLoss::Background), 30);
    EXPECT_EQ(problems.LinesWith(CellLoss::BlackText), (std::vector<int>{99}));
}

TEST(DescribedProblems, SaysHowManyCellsOfWhichKindOnWhichLines) {
    MenuCanvas canvas;
    for (int line = 2; line <= 24; ++line) canvas.At(5, line) = {'x', 0x5F};
    canvas.At(5, 30) = {'x', 0xDF};
    canvas.At(6, 30) = {'y', 0x80};
    EXPECT_EQ(DescribedProblems(ProblemsLoadingBack(canvas, SaveFormat::ColourCodes, 100)),
              (std::vector<std::string>{
                  "24 cells on a background other than black, lines 2-24 and 30",
                  "2 cells blinking, line 30",
                  "1 cell in black text (it has no code), line 30",
              }));
    EXPECT_TRUE(DescribedProblems(ProblemsLoadingBack(canvas, SaveFormat::Ansi, 100)).empty());
}

TEST(LineRanges, JoinsRunsAndCutsTheRestShort) {
    const struct {
        std::vector<int> lines;
        // The room limits the ranges listed, not the closing words: "1, 3, 5" takes 7 of 8
        // characters and ", 7" no longer fits. The first range is listed even with room 0. The
        // rest is counted in lines, not ranges, so 3-5 and 9 make "4 more".
        size_t room;
        std::string text;
    } cases[] = {
        {{7}, 30, "7"},
        {{1, 2, 3}, 30, "1-3"},
        {{1, 2, 3, 5, 9, 10}, 30, "1-3, 5 and 9-10"},
        {{1, 3, 5, 7, 9, 11, 13}, 8, "1, 3, 5 and 4 more"},
        {{1, 3, 4, 5, 9}, 0, "1 and 4 more"},
    };
    for (const auto& c : cases) EXPECT_EQ(LineRanges(c.lines, c.room), c.text);
}

}  // namespace
