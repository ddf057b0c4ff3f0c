/*
 * Builds the escape sequences that set, query and restore the terminal's sixteen colour slots, in
 * OSC 4 or Linux console form. PaletteWriter remembers what it last wrote to each slot and sends
 * only the differences. Once the slots have been restored, Invalidate must come before the next
 * Changes, or unchanged colours would not be written again.
 */
#include "console/host/vt/TerminalPalette.h"

#include "console/host/vt/TerminalColour.h"

namespace {

void AppendHex(std::string& out, unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Highest digit first, zeros kept: 10 in two digits is "0a". Bits above the asked digits are
    // dropped.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 15];
}

// OSC 4 for one slot, each component in `digits` hex digits.
std::string Osc4Slot(int slot, unsigned red, unsigned green, unsigned blue, int digits) {
    std::string out = "\x1b]4;" + std::to_string(slot) + ";rgb:";
    AppendHex(out, red, digits);
    out += '/';
    AppendHex(out, green, digits);
    out += '/';
    AppendHex(out, blue, digits);
    return out + "\x1b\\";
}

}  // namespace

std::string PaletteSlotBytes(PaletteControl control, int slot, Rgb rgb) {
    std::string out;
    switch (control) {
        case PaletteControl::None:
            return out;
        case PaletteControl::Osc4:
            return Osc4Slot(slot, rgb.red, rgb.green, rgb.blue, 2);
        case PaletteControl::LinuxConsole:
            // One hex digit for the slot, no terminator.
            out = "\x1b]P";
            // The console reads exactly seven digits, so the slot must be 0..15 and each component
            // padded to two.
            AppendHex(out, static_cast<unsigned>(slot), 1);
            AppendHex(out, rgb.red, 2);
            AppendHex(out, rgb.green, 2);
            AppendHex(out, rgb.blue, 2);
            return out;
    }
    return out;
}

std::string PaletteSlotQueries() {
    std::string out;
    // Ended with BEL: rxvt-unicode answers an ST-ended query with a bare ESC.
    for (int slot = 0; slot < 16; ++slot) out += "\x1b]4;" + std::to_string(slot) + ";?\a";
    return out;
}

std::string PaletteRestoreBytes(PaletteControl control, const std::optional<SlotColours>& answered) {
    switch (control) {
        case PaletteControl::None:
            break;
        case PaletteControl::Osc4: {
            // OSC 104 without a slot number resets them all.
            if (!answered) return "\x1b]104\x1b\\";
            std::string out;
            for (int slot = 0; slot < 16; ++slot) {
                const SlotColour& c = (*answered)[static_cast<size_t>(slot)];
                // Answers hold 16 bits per component, hence four digits: with two, 0xabcd would
                // come out as "cd".
                out += Osc4Slot(slot, c.red, c.green, c.blue, 4);
            }
            return out;
        }
        case PaletteControl::LinuxConsole:
            return "\x1b]R";
    }
    return "";
}

std::string PaletteWriter::Changes(const Display& display) {
    std::string out;
    if (control_ == PaletteControl::None) return out;
    for (int colour = 0; colour < 16; ++colour) {
        // The frames show text colour c in ANSI slot AnsiFromPc(c).
        int slot = AnsiFromPc(static_cast<uint8_t>(colour));
        Rgb rgb = TextColourRgb(display, colour);
        // While known_ is false the comparison means nothing: the zeros in slots_ would pass for a
        // black already written.
        if (known_ && slots_[slot] == rgb) continue;
        slots_[slot] = rgb;
        out += PaletteSlotBytes(control_, slot, rgb);
    }
    // Set after the loop, so that a first call writes all sixteen.
    known_ = true;
    return out;
}
