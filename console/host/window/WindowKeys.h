#pragma once
// SDL's key events as the key reader's KeyEvents. Characters come from SDL's
// text input, so the keyboard layout, dead keys and compose all work; a
// character key held with Ctrl or Alt comes from its key-down event instead,
// unless AltGr makes it type something else.
#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "console/core/KeyEvent.h"

class WindowKeys {
public:
    void KeyDown(const SDL_Keysym& key, std::vector<KeyEvent>& out);
    void Text(std::string_view utf8, std::vector<KeyEvent>& out);
    // No more events for now: a key still waiting for its text has none.
    void EndOfEvents(std::vector<KeyEvent>& out);

private:
    void Settle(std::vector<KeyEvent>& out);

    std::optional<KeyEvent> waiting_;  // a Ctrl or Alt character key
    bool altGrPossible_ = false;       // its Alt may be AltGr, typing a character of its own
    bool textTaken_ = false;           // the key down gave the key; its text is no second one
};
