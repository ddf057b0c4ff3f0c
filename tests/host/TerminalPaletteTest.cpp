// A palette change reaches the terminal's own colour slots as the exact
// bytes each kind of terminal takes.
#include "console/host/vt/TerminalPalette.h"

#include <gtest/gtest.h>

#include <string>

#include "console/host/vt/TerminalModes.h"
#include "tests/support/PrintableBytes.h"

namespace {

struct EntryChange {
    int entry;  // palette entry 0..255
    uint8_t red, green, blue;
};

struct SlotCase {
    PaletteControl control;
    EntryChange change;
    const char* bytes;
};

TEST(TerminalPaletteTest, AChangedTextColourEntryWritesItsSlot) {
    using enum PaletteControl;
    // 6-bit 10, 20, 30 are 8-bit 0x28, 0x51, 0x79; 63 is 0xff.
    const SlotCase cases[] = {
        {Osc4, {1, 10, 20, 30}, "\\e]4;4;rgb:28/51/79\\e\\"},  // blue sits in ANSI slot 4
        {LinuxConsole, {1, 10, 20, 30}, "\\e]P4285179"},
        {Osc4, {20, 63, 0, 63}, "\\e]4;3;rgb:ff/00/ff\\e\\"},  // brown: entry 20, slot 3
        {Osc4, {56, 1, 2, 3}, "\\e]4;8;rgb:04/08/0c\\e\\"},    // dark grey: entry 56
        {LinuxConsole, {60, 63, 63, 63}, "\\e]P9ffffff"},      // light red: entry 60, slot 9
        {LinuxConsole, {62, 0, 0, 0}, "\\e]Pb000000"},         // yellow: slot 11, one hex digit
        {Osc4, {6, 63, 63, 63}, ""},                           // entry 6 shows no text colour
        {Osc4, {100, 63, 63, 63}, ""},
        {None, {1, 10, 20, 30}, ""},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << static_cast<int>(c.control) << " entry " << c.change.entry);
        Display display;
        display.palette = EgaPalette();
        PaletteWriter writer(c.control);
        writer.Changes(display);
        display.palette[c.change.entry * 3] = c.change.red;
        display.palette[c.change.entry * 3 + 1] = c.change.green;
        display.palette[c.change.entry * 3 + 2] = c.change.blue;
        EXPECT_EQ(Printable(writer.Changes(display)), c.bytes);
        EXPECT_EQ(writer.Changes(display), "") << "written once";
    }
}

TEST(TerminalPaletteTest, AllSixteenSlotsGoOutFirstAndAgainAfterTheTerminalGotThemBack) {
    Display display;
    display.palette = EgaPalette();
    PaletteWriter writer(PaletteControl::Osc4);
    std::string first = writer.Changes(display);
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_NE(first.find("\x1b]4;" + std::to_string(slot) + ";rgb:"), std::string::npos) << slot;
    }
    // EGA brown is 42, 21, 0; light cyan 21, 63, 63.
    EXPECT_NE(first.find("\x1b]4;3;rgb:aa/55/00\x1b\\"), std::string::npos) << Printable(first);
    EXPECT_NE(first.find("\x1b]4;14;rgb:55/ff/ff\x1b\\"), std::string::npos) << Printable(first);
    EXPECT_EQ(writer.Changes(display), "");
    writer.Invalidate();
    EXPECT_EQ(writer.Changes(display), first);
}

TEST(TerminalPaletteTest, TheSwitchOffsGiveTheSlotsBackWhereTheyWereProgrammed) {
    using enum PaletteControl;
    SlotColours answered{};
    answered[1] = {0x1212, 0x3434, 0x5656};
    answered[15] = {0xffff, 0x8888, 0x0000};
    // An answer is given back exactly, slot by slot, in place of the reset.
    std::string given = PaletteRestoreBytes(Osc4, answered);
    EXPECT_TRUE(given.starts_with("\x1b]4;0;rgb:0000/0000/0000\x1b\\\x1b]4;1;rgb:1212/3434/5656\x1b\\"))
        << Printable(given);
    EXPECT_TRUE(given.ends_with("\x1b]4;14;rgb:0000/0000/0000\x1b\\\x1b]4;15;rgb:ffff/8888/0000\x1b\\"))
        << Printable(given);
    EXPECT_EQ(given.size(), 10 * 26 + 6 * 27u);
    struct RestoreCase {
        PaletteControl control;
        std::optional<SlotColours> answered;
        std::string bytes;
    };
    const RestoreCase cases[] = {
        {Osc4, std::nullopt, "\x1b]104\x1b\\"},
        {Osc4, answered, given},
        {LinuxConsole, std::nullopt, "\x1b]R"},
        {None, std::nullopt, ""},
        {None, answered, ""},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << static_cast<int>(c.control) << " answered "
                                        << c.answered.has_value());
        EXPECT_EQ(Printable(PaletteRestoreBytes(c.control, c.answered)), Printable(c.bytes));
        std::string off = ModesOff(
            ModeSet{.linuxConsole = c.control == LinuxConsole, .palette = c.control, .answeredSlots = c.answered});
        EXPECT_TRUE(off.starts_with("\x1b[0m" + c.bytes + "\x1b[")) << Printable(off);
    }
}

TEST(TerminalPaletteTest, TheQueriesAskSlotsZeroToFifteen) {
    std::string queries = PaletteSlotQueries();
    // BEL, not ST: rxvt-unicode answers an ST-ended query with a bare ESC.
    EXPECT_TRUE(queries.starts_with("\x1b]4;0;?\a\x1b]4;1;?\a")) << Printable(queries);
    EXPECT_TRUE(queries.ends_with("\x1b]4;15;?\a")) << Printable(queries);
    EXPECT_EQ(queries.size(), 10 * 8 + 6 * 9u);
}

}  // namespace
