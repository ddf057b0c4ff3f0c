// The start-up round trip: the bytes that ask, and what real terminals'
// answers, fed through the decoder, are taken to say.
#include "console/host/vt/StartupQueries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/host/DecodedKeys.h"

namespace {

// A set of questions and the whole byte string it must produce; comparing the full string catches
// a query that is missing, extra or out of place.
struct AskCase {
    StartupQuestions questions;
    std::string bytes;
};

// The device attributes query is there in each row, even with nothing asked: its answer tells
// StartupAnswers that the round is over, so nothing may be asked after it.
TEST(StartupQueriesTest, TheQueriesGoOutInOrderWithTheDeviceAttributesLast) {
    std::string slots;
    for (int slot = 0; slot < 16; ++slot) slots += "\x1b]4;" + std::to_string(slot) + ";?\a";
    // From the home cell a space moves the cursor to column 2 and REP 3 moves it on to column 5;
    // the position report then tells whether REP was obeyed.
    const std::string probe = "\x1b[H\x1b[0m \x1b[3b\x1b[6n";
    // The same probe with a no-break space, a character outside ASCII, because a terminal may
    // repeat ASCII only. It needs no attribute reset of its own, since it follows the first probe.
    const std::string wideProbe = "\x1b[H\u00a0\x1b[3b\x1b[6n";
    const AskCase cases[] = {
        {{}, "\x1b[c"},
        {{.kittyKeyboard = true}, "\x1b[?u\x1b[c"},
        {{.paletteSlots = true}, slots + "\x1b[c"},
        {{.repeat = true}, probe + "\x1b[c"},
        {{.repeat = true, .repeatAnyGlyph = true}, probe + wideProbe + "\x1b[c"},
        {{true, true, true, true}, "\x1b[?u" + slots + probe + wideProbe + "\x1b[c"},
    };
    for (const AskCase& c : cases) EXPECT_EQ(StartupQueryBytes(c.questions), c.bytes) << Escaped(c.bytes);
}

// The 16 slots' answers in a terminal's form, slot n grey n/15.
std::string SlotAnswers(const std::string& ending, int digits = 4) {
    std::string out;
    for (int slot = 0; slot < 16; ++slot) {
        char hex[8];
        if (digits == 4) {
            // Slot 1 gives 1111 and slot 15 gives ffff, so the steps run evenly from black to full
            // white.
            std::snprintf(hex, sizeof hex, "%04x", slot * 0x1111);
        } else {
            // The short form of the same greys: slot 1 is 11 and slot 15 is ff, which the decoder
            // has to widen to the four-digit values.
            std::snprintf(hex, sizeof hex, "%02x", slot * 0x11);
        }
        out += "\x1b]4;" + std::to_string(slot) + ";rgb:" + hex + "/" + hex + "/" + hex + ending;
    }
    return out;
}

// One terminal's whole answer stream and what must be read from it; the terminal's name serves
// only as a label in failures.
struct AnswerCase {
    const char* terminal;
    std::string bytes;
    // True only where a device attributes answer arrives; the row with all sixteen slots but
    // without that answer stays incomplete.
    bool complete;
    bool kitty;
    // All sixteen or none: fifteen answers must leave Slots() empty.
    bool slots;
    bool repeats;
    bool repeatsAnyGlyph;
    std::vector<int> keys;  // what is left over as key codes
};

TEST(StartupQueriesTest, EveryEndingOfEveryTerminalIsTaken) {
    const std::string da = "\x1b[?64;1;2;6;9;15;18;21;22c";
    // Column 5 is 1 for home, 1 for the written character and 3 for the repeats; column 2 means
    // that the repeats were ignored.
    const std::string repeated = "\x1b[1;5R", notRepeated = "\x1b[1;2R";
    // Starts the text at slot 1's answer, which drops slot 0's. The offset found in one string
    // fits the other because both calls build the same text.
    const std::string fifteen = SlotAnswers("\a").substr(SlotAnswers("\a").find("\x1b]4;1;"));
    const AnswerCase cases[] = {
        {"xterm", SlotAnswers("\a") + repeated + repeated + da, true, false, true, true, true, {}},
        {"xterm, ST", SlotAnswers("\x1b\\") + repeated + repeated + da, true, false, true, true, true, {}},
        // rxvt-unicode ends with the bare ESC, and knows no REP
        {"rxvt-unicode",
         SlotAnswers("\x1b") + notRepeated + notRepeated + "\x1b[?1;2c",
         true,
         false,
         true,
         false,
         false,
         {}},
        {"8-bit ST", SlotAnswers("\x9c", 2) + repeated + repeated + da, true, false, true, true, true, {}},
        // tmux 3.3 answers no slot query and repeats only ASCII; a key typed
        // meanwhile stays a key
        {"tmux", repeated + "x" + notRepeated + "\x1b[?1;2c", true, false, false, true, false, {'x'}},
        {"kitty", "\x1b[?1u" + SlotAnswers("\x1b\\") + repeated + repeated + da, true, true, true, true, true, {}},
        // an answer lost: the slots are not taken
        {"fifteen slots", fifteen + da, true, false, false, false, false, {}},
        {"no answer yet", SlotAnswers("\a"), false, false, true, false, false, {}},
    };
    for (const AnswerCase& c : cases) {
        // An answer may be split across reads at any byte, so the decoder must carry its state
        // from one Feed to the next and give the same result as for a single block.
        for (bool byteByByte : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.terminal << (byteByByte ? " byte by byte" : ""));
            KeyDecoder decoder;
            // Must come before the bytes are fed: xterm's Shift+F3 has the same form as a report
            // of row 1, column 2, so the decoder has to know that reports are due.
            decoder.ExpectCursorPositions(2);
            std::vector<InputEvent> events;
            auto take = [&](std::vector<InputEvent> more) { events.insert(events.end(), more.begin(), more.end()); };
            if (byteByByte) {
                for (char b : c.bytes) take(decoder.Feed(std::string_view(&b, 1)));
            } else {
                take(decoder.Feed(c.bytes));
            }
            take(decoder.Flush());
            StartupAnswers answers;
            std::vector<int> keys;
            for (const InputEvent& e : events) {
                // Take sees each event first and returns true if it was an answer; only refused
                // key presses count as left over, as with the x typed between tmux's two reports.
                if (!answers.Take(e) && e.kind == InputEvent::Kind::KeyPress) AppendCodes(keys, e.key);
            }
            EXPECT_EQ(answers.Complete(), c.complete);
            EXPECT_EQ(answers.KittyKeyboard(), c.kitty);
            EXPECT_EQ(answers.Slots().has_value(), c.slots);
            EXPECT_EQ(answers.Repeats(), c.repeats);
            EXPECT_EQ(answers.RepeatsAnyGlyph(), c.repeatsAnyGlyph);
            EXPECT_EQ(keys, c.keys);
            if (answers.Slots()) {
                EXPECT_EQ((*answers.Slots())[0], (SlotColour{0, 0, 0}));
                EXPECT_EQ((*answers.Slots())[15], (SlotColour{0xffff, 0xffff, 0xffff}));
                // Slot 1 shows the widening that black cannot: the two-digit 11 must become
                // 0x1111, not 0x0011 or 0x1100.
                EXPECT_EQ((*answers.Slots())[1], (SlotColour{0x1111, 0x1111, 0x1111}));
            }
        }
    }
}

}  // namespace
