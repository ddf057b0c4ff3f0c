#include "console/host/vt/TerminalPalette.h"

#include "console/host/vt/TerminalColour.h"

namespace {

void AppendHex(std::string& out, unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 15];
}

}  // namespace

std::string PaletteSlotBytes(PaletteControl control, int slot, Rgb rgb) {
    std::string out;
    switch (control) {
        case PaletteControl::None:
            return out;
        case PaletteControl::Osc4:
            out = "\x1b]4;" + std::to_string(slot) + ";rgb:";
            AppendHex(out, rgb.red, 2);
            out += '/';
            AppendHex(out, rgb.green, 2);
            out += '/';
            AppendHex(out, rgb.blue, 2);
            out += "\x1b\\";
            return out;
        case PaletteControl::LinuxConsole:
            // One hex digit for the slot, no terminator.
            out = "\x1b]P";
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
    for (int slot = 0; slot < 16; ++slot) out += "\x1b]4;" + std::to_string(slot) + ";?\x1b\\";
    return out;
}

std::string PaletteRestoreBytes(PaletteControl control, const std::optional<SlotColours>& answered) {
    switch (control) {
        case PaletteControl::None:
            break;
        case PaletteControl::Osc4: {
            if (!answered) return "\x1b]104\x1b\\";
            std::string out;
            for (int slot = 0; slot < 16; ++slot) {
                const SlotColour& c = (*answered)[static_cast<size_t>(slot)];
                out += "\x1b]4;" + std::to_string(slot) + ";rgb:";
                AppendHex(out, c.red, 4);
                out += '/';
                AppendHex(out, c.green, 4);
                out += '/';
                AppendHex(out, c.blue, 4);
                out += "\x1b\\";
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
        if (known_ && slots_[slot] == rgb) continue;
        slots_[slot] = rgb;
        out += PaletteSlotBytes(control_, slot, rgb);
    }
    known_ = true;
    return out;
}
