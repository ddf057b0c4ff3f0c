#pragma once
// Turns the bytes a terminal sends into key presses, pointer reports and
// replies to our queries. Pure: no I/O, no clock; the host tells it when the
// lone-Esc timeout has passed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/core/KeyEvent.h"
#include "console/host/vt/SlotColour.h"

struct InputEvent {
    enum class Kind : uint8_t {
        KeyPress,          // key
        Pointer,           // column, row (1-based cells), buttons (bit 0 left, 1 right, 2 middle)
        KittyFlags,        // reply to the kitty keyboard query: value = flags
        DeviceAttributes,  // reply to the primary device attributes query
        CursorPosition,    // reply to a cursor position request: column, row
        PaletteSlot,       // reply to an OSC 4 query: value = slot, slot colour
    };
    Kind kind = Kind::KeyPress;
    KeyEvent key{};
    int column = 0;
    int row = 0;
    uint8_t buttons = 0;
    int value = 0;
    SlotColour slot{};
    bool operator==(const InputEvent&) const = default;
};

class KeyDecoder {
public:
    // Feeds bytes; returns the events that are complete. A sequence split
    // across calls is kept until its end arrives.
    std::vector<InputEvent> Feed(std::string_view bytes);
    // The Esc timeout passed with no more bytes: whatever is pending is
    // decided now (a lone ESC is the Esc key).
    std::vector<InputEvent> Flush();
    // True while bytes are held back waiting for more.
    bool Pending() const;
    // Cursor position reports are taken as such only while they are asked
    // for, each ending one request (CSI 1;2R is Shift+F3 otherwise).
    void ExpectCursorPosition(bool on) { ExpectCursorPositions(on ? 1 : 0); }
    void ExpectCursorPositions(int count);
    // Bytes from 0x80 are CP437 characters, as a BBS terminal sends them,
    // instead of UTF-8.
    void SetCp437Input(bool on) { state_.cp437 = on; }

    // What one read leaves for the next.
    struct State {
        std::vector<uint8_t> held;  // the start of an item not yet complete
        int expectCursorPositions = 0;
        bool cp437 = false;
        bool skipping = false;        // dropping the rest of a runaway escape sequence
        bool skippingString = false;  // dropping the rest of an OSC string cut off or too long
        bool skippedEsc = false;      // ... whose last byte so far, an ESC, was dropped
        uint8_t buttons = 0;          // pointer buttons held, across press and release reports
    };

private:
    State state_;
};
