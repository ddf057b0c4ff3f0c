/*
 * Checks the two ways a canvas becomes text, colour codes and ANSI, first against exact strings
 * and then by loading random canvases back. The two small functions that name a colour change are
 * tested first, since both bodies are built from such changes. The body tests then fix where long
 * lines are broken and how characters with a meaning to the loader are written. The last two tests
 * state what survives a round trip: the whole cell for ANSI, less for colour codes.
 */
#include "formats/menus/MenuSaver.h"

#include <gtest/gtest.h>

#include <random>

#include "formats/menus/MenuFileText.h"
#include "formats/menus/MenuLoader.h"

namespace {

using namespace std::string_literals;

const std::string E = "\x1B";

// The attribute holds blink in 0x80, the background in 0x70, bright in 0x08 and the foreground in
// 0x07. Red and blue change places between its numbering and ANSI's: 0x64 has foreground 4 and
// background 6, which become 31 and 43. A sequence starts with 0 and then names everything in
// force, so nothing of the previous colour remains; an unchanged attribute gives no text.
TEST(SgrSequenceFor, NamesBlinkBrightForegroundAndBackground) {
    const struct {
        uint8_t attribute, previous;
        std::string sequence;
    } cases[] = {
        {0x07, 0x00, E + "[0;37;40m"},
        {0x1F, 0x07, E + "[0;1;37;44m"},
        {0x9E, 0x00, E + "[0;5;1;33;44m"},
        {0x08, 0x00, E + "[0;1;30;40m"},
        {0x64, 0x00, E + "[0;31;43m"},
        {0x80, 0x00, E + "[0;5;30;40m"},
        {0x02, 0x00, E + "[0;32;40m"},
        {0x03, 0x00, E + "[0;36;40m"},
        {0x05, 0x00, E + "[0;35;40m"},
        {0x06, 0x00, E + "[0;33;40m"},
        {0x20, 0x00, E + "[0;30;42m"},
        {0x30, 0x00, E + "[0;30;46m"},
        {0x50, 0x00, E + "[0;30;45m"},
        {0x70, 0x00, E + "[0;30;47m"},
        {0x07, 0x07, ""},
        {0x00, 0x00, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SgrSequenceFor(c.attribute, c.previous), c.sequence) << int(c.attribute);
}

TEST(ColourCodeFor, WritesTheForegroundsSelectorAndNothingForBlack) {
    // Only the low four bits can be expressed. 0x17 after 0x07 differs just in the background, so
    // the same "`7" comes again.
    const struct {
        uint8_t attribute, previous;
        std::string code;
    } cases[] = {
        {0x07, 0x00, "`7"},
        {0x01, 0x00, "`1"},
        {0x0A, 0x00, "`0"},
        {0x0B, 0x00, "`!"},
        {0x0C, 0x00, "`@"},
        {0x0D, 0x00, "`#"},
        {0x0E, 0x00, "`$"},
        {0x0F, 0x03, "`%"},
        {0x17, 0x07, "`7"},  // a change of background alone
                             // writes the foreground again
        {0x10, 0x07, ""},    // black has no selector: the colour in force stays
        {0x05, 0x05, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ColourCodeFor(c.attribute, c.previous), c.code) << int(c.attribute);
}

TEST(ColourCodeBody, WritesColumnsOneTo79OfEachLine) {
    // Each line names its colour anew, even where the line above ended in the same one. Column 80
    // is left out, which is why there are 79 blanks and a line end.
    const std::string blankLine = "`.`7" + std::string(79, ' ') + "\r\n";
    EXPECT_EQ(ColourCodeBody(MenuCanvas{}, 2), "`2`c" + blankLine + blankLine);
    EXPECT_EQ(ColourCodeBody(MenuCanvas{}, 0), "`2`c");
    // Last lines outside the canvas are clamped: below 0 gives only the opening codes, above 100
    // gives the whole canvas.
    EXPECT_EQ(ColourCodeBody(MenuCanvas{}, -5), "`2`c");
    EXPECT_EQ(ColourCodeBody(MenuCanvas{}, 150), ColourCodeBody(MenuCanvas{}, 100));
}

TEST(ColourCodeBody, BreaksALongLineWithSaveAndRestore) {
    MenuCanvas canvas;
    for (int column = 1; column <= 80; ++column) canvas.At(column, 1) = {'x', uint8_t(column % 2 ? 4 : 2)};
    std::string expected = "`2`c`.";
    for (int column = 1; column <= 79; ++column) {
        expected += column % 2 ? "`4x" : "`2x";
        // Each cell changes colour and counts 4 towards the estimate, though it takes 3 bytes. 50
        // cells make 200, which is still allowed, and the 51st makes 204. The 28 cells left add
        // 112, so no second break follows. The restored position undoes the line end.
        if (column == 51) expected += E + "[s\r\n" + E + "[u";  // the estimate reaches 204
    }
    EXPECT_EQ(ColourCodeBody(canvas, 1), expected + "\r\n");
}

TEST(AnsiBody, BreaksAfterTwoHundredAndComesBackBehindTheLastCharacter) {
    // A full line needs no line end, because the 80th character wraps to the next line.
    const std::string blankLine = E + "[0;37;40m" + std::string(80, ' ');
    const std::string body = AnsiBody(MenuCanvas{}, 3);
    // A blank line counts 14 for its sequence and 80 for its cells. Two lines make 188, and the
    // first cell of the third makes 203, so the break comes behind column 1. The line end goes
    // down a line, "[A" comes back up and "[1C" steps over the cell already written. The colour is
    // named again because of the "[0m" before the break.
    const std::string start = E + "[40m" + E + "[2J" + blankLine + blankLine + E + "[0;37;40m" + " " + E + "[0m\r\n" +
                              E + "[A" + E + "[1C" + E + "[0;37;40m" + std::string(79, ' ');
    EXPECT_EQ(body, start);
    EXPECT_EQ(AnsiBody(MenuCanvas{}, 0), E + "[40m" + E + "[2J");
}

// A terminal wraps only when the next character comes, a DOS display at
// once: a break right behind column 80 would go up a different line on each.
TEST(AnsiBody, TheBreakNeverComesRightBehindColumn80) {
    MenuCanvas canvas;
    // A run of 72 cells (estimate 86), then a new colour in every cell (15
    // each): the estimate passes 200 on column 80.
    for (int column = 1; column <= 80; ++column)
        canvas.At(column, 1) = {'x', uint8_t(column <= 72 ? 1 : column % 2 + 2)};
    // Columns 73 to 79 bring the estimate from 86 to 191 and column 80 to 206. The break then
    // waits for this cell, the first of the next line.
    canvas.At(1, 2) = {'y', 7};
    const std::string twoLines = AnsiBody(canvas, 2);
    const std::string lineEnd = "x" + E + "[0;37;40my" + E + "[0m\r\n" + E + "[A" + E + "[1C" + E + "[0;37;40m ";
    EXPECT_NE(twoLines.find(lineEnd), std::string::npos) << testing::PrintToString(twoLines);
    // The first line end in the body must be the one inside lineEnd.
    EXPECT_EQ(twoLines.find("\r\n"), twoLines.find(lineEnd) + lineEnd.find("\r\n")) << "no break before it";
    // With one line saved, the limit is also passed on the last cell, but there is nothing left to
    // break before.
    EXPECT_TRUE(AnsiBody(canvas, 1).ends_with(E + "[0;32;40mx")) << "nothing follows the last cell";
}

// Black on black has no sequence of its own to change to: a line that
// starts with it, and the colour after a break, still name it.
TEST(AnsiBody, NamesBlackOnBlackWhereALineStartsWithIt) {
    MenuCanvas canvas;
    // Bright white on blue right before the black cell: if no sequence were written for it, the
    // "b" would take on these colours.
    canvas.At(80, 1) = {'a', 0x1F};
    canvas.At(1, 2) = {'b', 0x00};
    const std::string body = AnsiBody(canvas, 2);
    EXPECT_NE(body.find(E + "[0;1;37;44ma" + E + "[0;30;40mb" + E + "[0;37;40m "), std::string::npos)
        << testing::PrintToString(body);
}

// Typed "@#" would end the section where it stands, and Ctrl-Z the file.
TEST(MenuBodies, AnAtBeforeAHashGetsItsColourAgainBetweenThemAndCtrlZIsABlank) {
    MenuCanvas canvas;
    const std::string typed = "@#x@@#\x1A";
    for (size_t i = 0; i < typed.size(); ++i)
        canvas.At(static_cast<int>(i) + 1, 1) = {static_cast<uint8_t>(typed[i]), uint8_t(i < 3 ? 0x0C : 0x1A)};
    // The repeated selector stands between "@" and "#". In "@@#" only the second "@" needs it. The
    // "`@#" that appears here is harmless to the section, as the loader takes "`@" as a selector
    // and the "#" as a character.
    EXPECT_EQ(ColourCodeBody(canvas, 1).substr(0, 21), "`2`c`.`@@`@#x`0@@`0# ");
    // The body opens with 9 bytes that set the background and clear the screen; they are skipped
    // here.
    EXPECT_EQ(AnsiBody(canvas, 1).substr(9, 55),
              E + "[0;1;31;40m@" + E + "[0;1;31;40m#x" + E + "[0;1;32;44m@@" + E + "[0;1;32;44m# ");
}

TEST(MenuBodies, ALiteralBackquoteIsWrittenAsAPairAndATypedOneAsItself) {
    MenuCanvas canvas;
    canvas.At(1, 1).Character = kLiteralBackquote;
    canvas.At(2, 1).Character = '`';
    EXPECT_EQ(ColourCodeBody(canvas, 1).substr(0, 11), "`2`c`.`7```");
    // 19 is the 9 opening bytes and the 10 of the first colour sequence. Backquotes are written
    // the same way in both formats, since the loader reads them as codes in ANSI text too.
    EXPECT_EQ(AnsiBody(canvas, 1).substr(19, 3), "```");
}

// Characters that a body can carry: not the ones that move the cursor, end
// the file or start a code or a sequence (a save asks before it writes
// those). Many "@" and "#", to meet as pairs.
MenuCanvas RandomCanvas(std::mt19937& random) {
    constexpr std::string_view kExcluded = "\b\n\r\x1A\x1B`";
    MenuCanvas canvas;
    uint8_t attribute = 7;
    for (int line = 1; line <= kCanvasLines; ++line)
        for (int column = 1; column <= kCanvasColumns; ++column) {
            // A new colour in about one cell of four gives runs of different lengths, so that
            // breaks fall in many places.
            if (random() % 4 == 0) attribute = static_cast<uint8_t>(random());
            uint8_t character;
            do character = random() % 3 ? static_cast<uint8_t>(random()) : "@#"[random() % 2];
            while (kExcluded.find(char(character)) != std::string_view::npos);
            canvas.At(column, line) = {character, attribute};
        }
    return canvas;
}

// The body is placed as a section with the trailer behind it, as in a saved file. A trailer read
// as part of the section would show up as extra cells.
MenuCanvas Reloaded(const std::string& body) {
    MenuCanvas canvas;
    LoaderState state;
    EXPECT_TRUE(LoadMenuText(canvas, state, "@#M\r\n" + body + "\r\n" + std::string(kTrailerLine), "M"));
    return canvas;
}

TEST(MenuBodies, AnyCanvasSavedAsAnsiLoadsBackToTheSameCells) {
    // A fixed seed gives the same canvases in each run, so a failure can be repeated from the
    // round it names.
    std::mt19937 random(11);
    for (int round = 0; round < 50; ++round) {
        const MenuCanvas canvas = RandomCanvas(random);
        // The first round saves the full canvas, the later ones a random part of it. Lines below
        // the last one must come back blank.
        const int lastLine = round == 0 ? 100 : 1 + static_cast<int>(random() % 100);
        const MenuCanvas back = Reloaded(AnsiBody(canvas, lastLine));
        for (int line = 1; line <= kCanvasLines; ++line)
            for (int column = 1; column <= kCanvasColumns; ++column) {
                const CanvasCell want = line <= lastLine ? canvas.At(column, line) : CanvasCell{};
                const CanvasCell got = back.At(column, line);
                ASSERT_EQ(got, want) << round << ": " << column << "," << line;
            }
    }
}

TEST(MenuBodies, ColourCodesKeepCharactersAndForegroundsOfColumnsOneTo79) {
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        const MenuCanvas canvas = RandomCanvas(random);
        const MenuCanvas back = Reloaded(ColourCodeBody(canvas, 100));
        for (int line = 1; line <= kCanvasLines; ++line)
            for (int column = 1; column < kCanvasColumns; ++column) {
                const CanvasCell want = canvas.At(column, line), got = back.At(column, line);
                ASSERT_EQ(got.Character, want.Character) << round << ": " << column << "," << line;
                // Black has no selector, so such a cell loads in whatever colour was in force and
                // only its character can be compared. For the others the background and the blink
                // bit are lost, and the low four bits are the whole attribute.
                if ((want.Attribute & 0x0F) != 0) {
                    ASSERT_EQ(got.Attribute, want.Attribute & 0x0F) << round << ": " << column << "," << line;
                }
            }
    }
}

}  // namespace
