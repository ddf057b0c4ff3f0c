#pragma once
// The terminal's own 16 colour slots, set to the 16 text colours' palette
// entries where the terminal shows nothing else: a palette change then shows
// at once, as on a VGA. Pure: bytes out, no I/O.
#include <array>
#include <optional>
#include <string>

#include "console/core/Display.h"
#include "console/host/vt/SlotColour.h"
#include "console/host/vt/TerminalTraits.h"

// Sets ANSI slot 0..15 to rgb.
std::string PaletteSlotBytes(PaletteControl control, int slot, Rgb rgb);
// Asks the colours of slots 0..15 (OSC 4 queries, each ended with BEL).
std::string PaletteSlotQueries();
// Gives the terminal all its own slot colours back: the ones it answered
// when asked, which keep a theme set at run time; else its defaults.
std::string PaletteRestoreBytes(PaletteControl control, const std::optional<SlotColours>& answered);

class PaletteWriter {
public:
    explicit PaletteWriter(PaletteControl control) : control_(control) {}

    // The slot writes for every text colour that changed since the last call
    // (all 16 the first time).
    std::string Changes(const Display& display);
    // The terminal's slots are unknown (it was given them back): the next
    // call writes all 16.
    void Invalidate() { known_ = false; }

private:
    PaletteControl control_;
    bool known_ = false;
    std::array<Rgb, 16> slots_{};
};
