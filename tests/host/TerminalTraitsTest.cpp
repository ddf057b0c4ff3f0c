/*
 * Runs tables of terminal descriptions through TraitsOf and compares the traits that come out with
 * those expected. Each description joins a TerminalPlace, which holds names and settings from the
 * surroundings, with the facts from a terminfo entry, so no real terminal or environment is
 * consulted. A second pass hands the result to WithSlotsAnswered, to check what answered slot
 * queries change and what they leave alone. The character set is checked through TraitsOf as well,
 * with empty terminfo facts, while the reading of a locale's name is checked by itself through
 * CodesetNamedBy.
 */
#include "console/host/vt/TerminalTraits.h"

#include <gtest/gtest.h>

namespace {

// What terminfo entries say, as ReadTerminfo gives it.
const TerminfoFacts kNoEntry{};
// Eight colours in the entry are still shown as Ansi16 unless COLORTERM asks for more.
const TerminfoFacts kEightWithMouse{.colours = 8, .xtermMouse = true, .repeat = true};
const TerminfoFacts k256WithMouse{.colours = 256, .xtermMouse = true, .repeat = true};
const TerminfoFacts k256NoRepeat{.colours = 256, .xtermMouse = true};  // tmux-256color, rxvt-unicode
// directColour outranks the 256 beside it, so foot gets TrueColour. The mouse is left unset, which
// differs from false: foot is still expected to have three buttons.
const TerminfoFacts kDirect{.colours = 256, .directColour = true};
// An explicit false overrules the name: xterm gets no mouse buttons with this entry.
const TerminfoFacts kOtherMouse{.colours = 8, .xtermMouse = false};
// Equal in value to kNoEntry, so the name decides here too: vt100 is taken to have colour.
const TerminfoFacts kNoColoursSaid{};  // vt100: an entry without "colors"
// Two colours count as no colour, unless COLORTERM says truecolor.
const TerminfoFacts kTwoColours{.colours = 2};

// The rows fill these fields by position, so a new or moved field means changing each row;
// neighbouring bools that are swapped would still compile.
struct TraitsCase {
    TerminalPlace place;
    const TerminfoFacts& terminfo;
    bool colour;
    ColourDepth depth;
    // 0 means that no mouse is to be used; the other rows expect 3.
    int mouseButtons;
    // False only in the rows without colour and for the Linux console; even an unknown name is
    // asked once it has colour.
    bool kittyQuery;
    // Follows the name, not the entry: true for the xterm and tmux names, inside a multiplexer
    // too.
    bool modifyOtherKeys;
    bool erase;
    // Needs the entry's word, and even that is not enough for linux, which stays false with an
    // entry that has it.
    bool repeat;
    // Goes with the depth: colour rows with Ansi16 program the slots, by Osc4 or LinuxConsole,
    // while Xterm256, TrueColour and colourless rows have None.
    PaletteControl palette;
    // True for Xterm256 as well as for Osc4 rows, since an answer can move a 256-colour terminal
    // to its slots. TrueColour has no use for them, and the Linux console is not asked.
    bool askSlots;
    // True just for the names that begin with xterm, and only outside tmux and GNU screen.
    bool metaSendsEscape;
};

// COLORTERM counts only as truecolor or 24bit: "yes" leaves xterm at Ansi16. Next the entry's
// colour count beats the name, so xterm-256color with an 8-colour entry is Ansi16, and the name
// fills in what the entry leaves out. TERM=dumb stays without colour whatever COLORTERM says.
TEST(TerminalTraitsTest, ColortermThenTerminfoThenTheNameDecide) {
    using enum ColourDepth;
    using enum PaletteControl;
    const TraitsCase cases[] = {
        {{"xterm-256color", ""}, k256WithMouse, true, Xterm256, 3, true, true, true, true, None, true, true},
        {{"xterm-256color", "truecolor"},
         k256WithMouse,
         true,
         TrueColour,
         3,
         true,
         true,
         true,
         true,
         None,
         false,
         true},
        {{"xterm", "24bit"}, kEightWithMouse, true, TrueColour, 3, true, true, true, true, None, false, true},
        {{"xterm", ""}, kEightWithMouse, true, Ansi16, 3, true, true, true, true, Osc4, true, true},
        {{"xterm", "yes"}, kEightWithMouse, true, Ansi16, 3, true, true, true, true, Osc4, true, true},
        // terminfo over the name, both ways
        {{"xterm-256color", ""}, kEightWithMouse, true, Ansi16, 3, true, true, true, true, Osc4, true, true},
        {{"foot", ""}, kDirect, true, TrueColour, 3, true, false, true, false, None, false, false},
        {{"xterm", ""}, kOtherMouse, true, Ansi16, 0, true, true, true, false, Osc4, true, true},
        {{"mystery", ""}, k256WithMouse, true, Xterm256, 3, true, false, false, true, None, true, false},
        {{"mystery", ""}, kTwoColours, false, Ansi16, 0, false, false, false, false, None, false, false},
        {{"mystery", "truecolor"}, kTwoColours, true, TrueColour, 0, true, false, false, false, None, false, false},
        // without an entry, or where it is silent, the name; REP only where the entry has it
        {{"xterm-256color", ""}, kNoEntry, true, Xterm256, 3, true, true, true, false, None, true, true},
        {{"xterm-direct", ""}, kNoEntry, true, TrueColour, 3, true, true, true, false, None, false, true},
        {{"tmux-256color", ""}, kNoEntry, true, Xterm256, 3, true, true, true, false, None, true, false},
        {{"rxvt-unicode-256color", ""}, k256NoRepeat, true, Xterm256, 3, true, false, true, false, None, true, false},
        {{"screen", ""}, kNoEntry, true, Ansi16, 3, true, false, false, false, Osc4, true, false},
        {{"vt100", ""}, kNoColoursSaid, true, Ansi16, 0, true, false, false, false, Osc4, true, false},
        // inside tmux: 256 colours become the programmed slots; xterm's mode
        // would reach tmux, not xterm
        {{"tmux-256color", "", true}, k256NoRepeat, true, Ansi16, 3, true, true, true, false, Osc4, true, false},
        {{"xterm-256color", "", true}, k256WithMouse, true, Ansi16, 3, true, true, true, true, Osc4, true, false},
        {{"tmux-256color", "truecolor", true},
         k256NoRepeat,
         true,
         TrueColour,
         3,
         true,
         true,
         true,
         false,
         None,
         false,
         false},
        // inside GNU screen: no mouse unless asked for
        {{"screen", "", false, true}, kEightWithMouse, true, Ansi16, 0, true, false, false, true, Osc4, true, false},
        {{"xterm", "", false, true}, kEightWithMouse, true, Ansi16, 0, true, true, true, true, Osc4, true, false},
        {{"screen", "", false, true, true},
         kEightWithMouse,
         true,
         Ansi16,
         3,
         true,
         false,
         false,
         true,
         Osc4,
         true,
         false},
        // the Linux console's entry names a mouse key it only has through a service
        {{"linux", ""}, kEightWithMouse, true, Ansi16, 0, false, false, true, false, LinuxConsole, false, false},
        {{"linux", ""}, kNoEntry, true, Ansi16, 0, false, false, true, false, LinuxConsole, false, false},
        {{"dumb", "truecolor"}, kNoEntry, false, Ansi16, 0, false, false, false, false, None, false, false},
        {{"", ""}, kNoEntry, false, Ansi16, 0, false, false, false, false, None, false, false},
    };
    for (const TraitsCase& c : cases) {
        // Several rows share both TERM and COLORTERM, so the trace adds the multiplexer flags and
        // the terminfo facts to tell them apart.
        SCOPED_TRACE(testing::Message() << "TERM=" << c.place.term << " COLORTERM=" << c.place.colorterm << " tmux "
                                        << c.place.insideTmux << " screen " << c.place.insideScreen << " colors "
                                        << c.terminfo.colours << " direct " << c.terminfo.directColour << " mouse "
                                        << c.terminfo.xtermMouse.value_or(-1));
        TerminalTraits t = TraitsOf(c.place, c.terminfo);
        EXPECT_EQ(t.colour, c.colour);
        EXPECT_EQ(t.depth, c.depth);
        EXPECT_EQ(t.mouseButtons, c.mouseButtons);
        EXPECT_EQ(t.askKittyKeyboard, c.kittyQuery);
        EXPECT_EQ(t.modifyOtherKeys, c.modifyOtherKeys);
        EXPECT_EQ(t.eraseCharacters, c.erase);
        EXPECT_EQ(t.repeatCharacter, c.repeat);
        EXPECT_EQ(t.palette, c.palette);
        EXPECT_EQ(t.askPaletteSlots, c.askSlots);
        EXPECT_EQ(t.metaSendsEscape, c.metaSendsEscape);
    }
}

// Answered slots make a 256-colour terminal a 16-colour one with programmed
// slots; what asks nothing is left as it was.
TEST(TerminalTraitsTest, ATerminalThatAnswersTheSlotQueriesIsShownInItsSlots) {
    using enum ColourDepth;
    using enum PaletteControl;
    // Lists only the two traits that answered slots may change; the others are compared with the
    // traits before the answer.
    struct AnswerCase {
        TerminalPlace place;
        const TerminfoFacts& terminfo;
        ColourDepth depth;
        PaletteControl palette;
    };
    // Only the first row changes, from Xterm256 and None to Ansi16 and Osc4. The plain xterm is
    // already there, and the last two ask nothing and must keep their depth and palette.
    const AnswerCase cases[] = {
        {{"xterm-256color", ""}, k256WithMouse, Ansi16, Osc4},
        {{"xterm", ""}, kEightWithMouse, Ansi16, Osc4},
        {{"xterm-256color", "truecolor"}, k256WithMouse, TrueColour, None},
        {{"linux", ""}, kEightWithMouse, Ansi16, LinuxConsole},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "TERM=" << c.place.term << " COLORTERM=" << c.place.colorterm);
        TerminalTraits asked = TraitsOf(c.place, c.terminfo);
        // Applied to each row, even where askPaletteSlots is false, so a call on such traits has
        // to change nothing.
        TerminalTraits answered = WithSlotsAnswered(asked);
        EXPECT_EQ(answered.depth, c.depth);
        EXPECT_EQ(answered.palette, c.palette);
        EXPECT_EQ(answered.mouseButtons, asked.mouseButtons);
        EXPECT_EQ(answered.askKittyKeyboard, asked.askKittyKeyboard);
    }
}

}  // namespace

namespace {

// The character set: asked for, then by TERM, then the locale's.
TEST(TerminalTraitsTest, TheCharacterSetIsAskedForThenByTermThenTheLocales) {
    using enum GlyphCharset;
    // The rows without a locale codeset expect Utf8, and syncterm with utf-8 asked for shows the
    // request winning over TERM.
    const struct {
        TerminalPlace place;
        GlyphCharset charset;
        // Filled only with Codeset, where it names the conversion to use: the locale's name
        // unchanged, or ASCII in capitals when "ascii" was asked for. It must be empty for Utf8
        // and Cp437.
        std::string codeset;
    } cases[] = {
        {{.term = "xterm", .localeCodeset = "UTF-8"}, Utf8, ""},
        {{.term = "xterm", .localeCodeset = "utf8"}, Utf8, ""},
        {{.term = "xterm"}, Utf8, ""},
        {{.term = "xterm", .localeCodeset = "ISO-8859-1"}, Codeset, "ISO-8859-1"},
        {{.term = "xterm", .localeCodeset = "ANSI_X3.4-1968"}, Codeset, "ANSI_X3.4-1968"},
        {{.term = "syncterm", .localeCodeset = "UTF-8"}, Cp437, ""},
        {{.term = "ansi", .localeCodeset = "UTF-8"}, Cp437, ""},
        {{.term = "pcansi-25", .localeCodeset = "UTF-8"}, Cp437, ""},
        {{.term = "ansi-bbs", .localeCodeset = "UTF-8"}, Cp437, ""},
        {{.term = "xterm", .charsetAsked = "cp437", .localeCodeset = "UTF-8"}, Cp437, ""},
        {{.term = "syncterm", .charsetAsked = "utf-8", .localeCodeset = "UTF-8"}, Utf8, ""},
        {{.term = "xterm", .charsetAsked = "ascii", .localeCodeset = "UTF-8"}, Codeset, "ASCII"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.term << " " << c.place.charsetAsked << " " << c.place.localeCodeset);
        // Empty terminfo facts, because the character set has to follow from the place alone.
        TerminalTraits t = TraitsOf(c.place, {});
        EXPECT_EQ(t.charset, c.charset);
        EXPECT_EQ(t.codeset, c.codeset);
    }
}

// What counts is the part after the dot and before any @: de_DE.UTF-8@euro gives UTF-8, and utf8
// is brought to the same spelling. C, POSIX and an empty name all mean ASCII, under the name
// ANSI_X3.4-1968.
TEST(TerminalTraitsTest, TheLocalesNameTellsUtf8AndAsciiAndLeavesTheRestToTheLocale) {
    const struct {
        const char* name;
        // nullopt means that the name does not settle it: there is no codeset, an empty one as in
        // "en_US.", or one other than UTF-8. That differs from an empty string, which would be an
        // answer.
        std::optional<std::string> codeset;
    } cases[] = {
        {"C.UTF-8", "UTF-8"},          {"en_US.utf8", "UTF-8"},
        {"de_DE.UTF-8@euro", "UTF-8"}, {"C", "ANSI_X3.4-1968"},
        {"POSIX", "ANSI_X3.4-1968"},   {"", "ANSI_X3.4-1968"},
        {"de_DE", std::nullopt},       {"de_DE.ISO-8859-15@euro", std::nullopt},
        {"en_US.", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodesetNamedBy(c.name), c.codeset);
    }
}

}  // namespace
