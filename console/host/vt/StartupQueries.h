#pragma once
// The one round trip at start: what the terminal is asked, and what its
// answers tell. The device attributes query goes last; every terminal
// answers it, and in order, so its answer ends the wait. Pure: bytes out,
// decoded events in.
#include <bitset>
#include <optional>
#include <string>

#include "console/host/vt/KeyDecoder.h"
#include "console/host/vt/SlotColour.h"

struct StartupQuestions {
    bool kittyKeyboard = false;  // is the kitty keyboard protocol offered?
    bool paletteSlots = false;   // the colours of the 16 slots
    // Does REP really repeat? Written on our own blank screen: a blank and
    // three repeats of it, then the cursor's place is asked.
    bool repeat = false;
    // ... and a glyph beyond ASCII (a UTF-8 no-break space) the same way.
    bool repeatAnyGlyph = false;
};

// The bytes that ask; cursor position reports are among the answers when
// the repeat probes are asked (the decoder must expect them).
std::string StartupQueryBytes(const StartupQuestions& questions);

class StartupAnswers {
public:
    // Takes the answers among the events; false for an event that is none
    // (a key typed meanwhile), which the caller keeps.
    bool Take(const InputEvent& event);
    // The device attributes came: nothing more will be answered.
    bool Complete() const { return complete_; }

    bool KittyKeyboard() const { return kittyKeyboard_; }
    // All 16 slots, or nothing when any was not answered.
    std::optional<SlotColours> Slots() const;
    bool Repeats() const { return repeats_; }
    bool RepeatsAnyGlyph() const { return repeatsAnyGlyph_; }

private:
    bool complete_ = false;
    bool kittyKeyboard_ = false;
    bool repeats_ = false;
    bool repeatsAnyGlyph_ = false;
    int cursorReports_ = 0;
    SlotColours slots_{};
    std::bitset<16> answered_;
};
