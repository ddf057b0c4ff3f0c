/*
 * Turns SDL's key presses and typed text into key events, making one event where SDL reports the
 * same press both ways. Keys found in the tables go out at once from KeyDown, and plain characters
 * come only from Text. A character key with Ctrl or Alt is held in waiting_ until the text after
 * it, the next key or the end of the batch shows whether it was a shortcut or a composed
 * character. EndOfEvents must therefore follow each batch, or a held key would stay back until the
 * next press.
 */
#include "console/host/window/WindowKeys.h"

namespace {

struct NamedKey {
    SDL_Keycode sym;
    Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Esc},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PgUp},
    {SDLK_PAGEDOWN, Key::PgDn},
    {SDLK_INSERT, Key::Ins},
    {SDLK_DELETE, Key::Del},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},
    {SDLK_KP_MULTIPLY, Key::KeypadStar},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_PLUS, Key::KeypadPlus},
};

// Keypad keys and the cursor keys they are without Num Lock; with Ctrl or
// Alt they are always the cursor keys, as the extra codes have them.
constexpr NamedKey kKeypadKeys[] = {
    {SDLK_KP_0, Key::Ins},  {SDLK_KP_1, Key::End},     {SDLK_KP_2, Key::Down},     {SDLK_KP_3, Key::PgDn},
    {SDLK_KP_4, Key::Left}, {SDLK_KP_5, Key::Keypad5}, {SDLK_KP_6, Key::Right},    {SDLK_KP_7, Key::Home},
    {SDLK_KP_8, Key::Up},   {SDLK_KP_9, Key::PgUp},    {SDLK_KP_PERIOD, Key::Del},
};

std::optional<Key> Find(const auto& table, SDL_Keycode sym) {
    for (const NamedKey& k : table) {
        if (k.sym == sym) return k.key;
    }
    return std::nullopt;
}

uint8_t ModsOf(uint16_t mod) {
    uint8_t mods = 0;
    if (mod & KMOD_SHIFT) mods |= kShift;
    if (mod & KMOD_CTRL) mods |= kCtrl;
    if (mod & KMOD_ALT) mods |= kAlt;
    return mods;
}

// SDL sets the scancode bit in the codes of keys that have no character of their own, such as the
// arrows.
bool TypesCharacter(SDL_Keycode sym) { return sym >= ' ' && !(sym & SDLK_SCANCODE_MASK); }

char32_t Lower(char32_t cp) { return cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp; }

// SDL's text is well-formed UTF-8; a stray byte is skipped.
std::vector<char32_t> CodePoints(std::string_view utf8) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        // Continuation bytes (0x80 to 0xBF) can't start a character and give 0; they and a
        // sequence cut short are passed over one byte at a time.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > utf8.size()) {
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
        points.push_back(cp);
        i += length;
    }
    return points;
}

}  // namespace

// Sends the held key, if there is one, as the shortcut it was pressed as, and lets text through
// again.
void WindowKeys::Settle(std::vector<KeyEvent>& out) {
    if (waiting_) out.push_back(*waiting_);
    waiting_.reset();
    textTaken_ = false;
}

void WindowKeys::KeyDown(const SDL_Keysym& key, std::vector<KeyEvent>& out) {
    Settle(out);
    const uint8_t mods = ModsOf(key.mod);
    const bool ctrlOrAlt = mods & (kCtrl | kAlt);
    // Ctrl-C is Ctrl-Break too, as on a terminal.
    if ((key.sym == SDLK_PAUSE || key.sym == SDLK_c) && (mods & kCtrl) && !(mods & kAlt)) {
        out.push_back({Key::Break, mods, 0});
        textTaken_ = true;
        return;
    }
    std::optional<Key> named = Find(kNamedKeys, key.sym);
    if (!named) {
        // Shift turns Num Lock round for the moment, as on a PC.
        const bool cursorKeys = ((key.mod & KMOD_NUM) != 0) == ((mods & kShift) != 0);
        // With Num Lock on and no Shift nothing is looked up here, and the digit arrives through
        // Text.
        if (ctrlOrAlt || cursorKeys) named = Find(kKeypadKeys, key.sym);
    }
    if (named) {
        out.push_back({*named, mods, 0});
        // The text SDL may send for the same press, such as the keypad's plus, must not add a
        // second event.
        textTaken_ = true;
    } else if (ctrlOrAlt && TypesCharacter(key.sym)) {
        waiting_ = KeyEvent{Key::Char, mods, static_cast<char32_t>(key.sym)};
        // Right Alt alone, or Ctrl and Alt together, may be AltGr composing a character.
        altGrPossible_ = ((key.mod & KMOD_RALT) && !(key.mod & KMOD_LALT)) || ((mods & kCtrl) && (mods & kAlt));
    }
}

void WindowKeys::Text(std::string_view utf8, std::vector<KeyEvent>& out) {
    std::vector<char32_t> points = CodePoints(utf8);
    if (waiting_) {
        // With right Alt, Q held as q and followed by the text @ yields just @, without modifiers.
        // Case is ignored, so Alt+Shift+A, held as a with the text A, stays a shortcut.
        const bool ownCharacter = !points.empty() && Lower(points.front()) != Lower(waiting_->codepoint);
        if (!(altGrPossible_ && ownCharacter)) {
            Settle(out);
            // Set after Settle, which clears it, so further text from this press is dropped too.
            textTaken_ = true;
            return;
        }
        waiting_.reset();
    }
    if (textTaken_) return;
    for (char32_t cp : points) out.push_back({Key::Char, 0, cp});
}

void WindowKeys::EndOfEvents(std::vector<KeyEvent>& out) { Settle(out); }
