/*
 * Feeds made-up SDL key and text events to the key reader and checks the PC key codes that come
 * out. The table tests go through Read, which gives each case a new reader, so no modifier or held
 * key leaks from one case to the next. The WindowInput tests push real SDL events instead and let
 * the window's pump carry them to the console's keyboard. That second path also covers closing the
 * window, which must reach the program through the same keyboard.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "console/core/ProgramEnd.h"
#include "console/host/window/WindowKeys.h"
#include "tests/host/DecodedKeys.h"
#include "tests/window/OffscreenWindow.h"

namespace {

// One SDL event: a key going down, or text typed.
struct Step {
    SDL_Keycode sym = 0;
    uint16_t mod = 0;
    // When this is set the step is typed text, and sym and mod are not looked at.
    const char* text = nullptr;
};
Step Down(SDL_Keycode sym, uint16_t mod = 0) { return {sym, mod, nullptr}; }
Step Typed(const char* text) { return {0, 0, text}; }

// The codes are the flat list a program would read: a plain character is one number, an extended
// key is 0 followed by its scan code, so Up is {0, 72}.
struct KeyCase {
    const char* name;
    std::vector<Step> events;
    std::vector<int> codes;
};

// Plays the steps into one reader as a single batch of events. The order matters, because the text
// after a key going down can decide what that key meant.
std::vector<KeyEvent> Read(const std::vector<Step>& steps) {
    WindowKeys reader;
    std::vector<KeyEvent> out;
    for (const Step& s : steps) {
        if (s.text) {
            reader.Text(s.text, out);
        } else {
            // The scancode stays zero, so the expected codes must come from sym and mod alone.
            SDL_Keysym key{};
            key.sym = s.sym;
            key.mod = s.mod;
            reader.KeyDown(key, out);
        }
    }
    // Marks the end of the batch, after which no text can follow. Without it, a key whose meaning
    // waits for its text could be missing from the result.
    reader.EndOfEvents(out);
    return out;
}

// Pairs of cases pin down when text counts. Right Alt with x and the text "x" is a plain Alt-x,
// {0, 45}, and the text is dropped; right Alt with q and the text "@" is AltGr, so only '@' comes
// out. Likewise keypad * gives one '*', although both the key and its text arrive.
TEST(WindowKeys, SdlEventsGiveThePcCodes) {
    const KeyCase cases[] = {
        {"a", {Down(SDLK_a), Typed("a")}, {'a'}},
        {"Shift-a", {Down(SDLK_a, KMOD_LSHIFT), Typed("A")}, {'A'}},
        {"space", {Down(SDLK_SPACE), Typed(" ")}, {' '}},
        {"é on its own key", {Down(0xE9), Typed("é")}, {0x82}},
        {"£ composed", {Typed("£")}, {0x9C}},
        {"€, which CP437 lacks", {Typed("€")}, {}},
        {"two characters at once", {Typed("ab")}, {'a', 'b'}},
        {"Shift alone", {Down(SDLK_LSHIFT, KMOD_LSHIFT)}, {}},
        {"Ctrl-a", {Down(SDLK_a, KMOD_LCTRL)}, {1}},
        {"Ctrl-[", {Down(SDLK_LEFTBRACKET, KMOD_LCTRL)}, {27}},
        {"Alt-a, text following", {Down(SDLK_a, KMOD_LALT), Typed("a")}, {0, 30}},
        {"Alt-Shift-1", {Down(SDLK_1, KMOD_LALT | KMOD_LSHIFT), Typed("!")}, {0, 120}},
        {"right Alt-x, a plain Alt", {Down(SDLK_x, KMOD_RALT), Typed("x")}, {0, 45}},
        {"AltGr-q typing @", {Down(SDLK_q, KMOD_RALT), Typed("@")}, {'@'}},
        {"Ctrl-a then b", {Down(SDLK_a, KMOD_LCTRL), Down(SDLK_b), Typed("b")}, {1, 'b'}},
        {"Up", {Down(SDLK_UP)}, {0, 72}},
        {"Ctrl-Up", {Down(SDLK_UP, KMOD_LCTRL)}, {0, 141}},
        {"Alt-Up", {Down(SDLK_UP, KMOD_LALT)}, {0, 152}},
        {"Ctrl-Alt-Up", {Down(SDLK_UP, KMOD_LCTRL | KMOD_LALT)}, {0, 72}},
        {"Shift-Tab", {Down(SDLK_TAB, KMOD_LSHIFT)}, {0, 15}},
        {"Alt-Tab", {Down(SDLK_TAB, KMOD_LALT)}, {0, 165}},
        {"F1", {Down(SDLK_F1)}, {0, 59}},
        {"Shift-F10", {Down(SDLK_F10, KMOD_RSHIFT)}, {0, 93}},
        {"F12", {Down(SDLK_F12)}, {0, 134}},
        {"Enter", {Down(SDLK_RETURN)}, {13}},
        {"keypad Enter", {Down(SDLK_KP_ENTER)}, {13}},
        {"Alt-Enter", {Down(SDLK_RETURN, KMOD_LALT)}, {0, 28}},
        {"Esc", {Down(SDLK_ESCAPE)}, {27}},
        {"Backspace", {Down(SDLK_BACKSPACE)}, {8}},
        {"Del", {Down(SDLK_DELETE)}, {0, 83}},
        {"keypad 8, Num Lock off", {Down(SDLK_KP_8)}, {0, 72}},
        {"keypad 8, Num Lock on", {Down(SDLK_KP_8, KMOD_NUM), Typed("8")}, {'8'}},
        {"Shift-keypad 8, Num Lock on", {Down(SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT)}, {0, 72}},
        {"keypad 5, Num Lock off", {Down(SDLK_KP_5)}, {0, 76}},
        {"Ctrl-keypad 5, Num Lock on", {Down(SDLK_KP_5, KMOD_NUM | KMOD_LCTRL)}, {0, 143}},
        {"keypad . is Del", {Down(SDLK_KP_PERIOD)}, {0, 83}},
        {"keypad *, its text not again", {Down(SDLK_KP_MULTIPLY, KMOD_NUM), Typed("*")}, {'*'}},
        {"Alt-keypad -", {Down(SDLK_KP_MINUS, KMOD_LALT)}, {0, 74}},
        {"Ctrl-keypad +", {Down(SDLK_KP_PLUS, KMOD_LCTRL)}, {0, 144}},
    };
    for (const KeyCase& c : cases) {
        std::vector<int> codes;
        // A case may give no key at all or several, so the codes of all its events are joined
        // before comparing: "ab" gives two, Shift alone none.
        for (const KeyEvent& e : Read(c.events)) AppendCodes(codes, e);
        EXPECT_EQ(codes, c.codes) << c.name;
    }
}

// Both chords must give exactly one Break, with the typed "c" after them adding nothing. Pause
// without Ctrl gives no key.
TEST(WindowKeys, CtrlBreakAndCtrlCAreTheBreakKey) {
    for (SDL_Keycode sym : {SDLK_PAUSE, SDLK_c}) {
        std::vector<KeyEvent> keys = Read({Down(sym, KMOD_LCTRL), Typed("c")});
        ASSERT_EQ(keys.size(), 1u) << sym;
        EXPECT_EQ(keys[0].key, Key::Break) << sym;
    }
    EXPECT_EQ(Read({Down(SDLK_PAUSE)}).size(), 0u);
}

using WindowInput = OffscreenWindow;

TEST_F(WindowInput, KeysArriveThroughThePumpAsPcCodes) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_UP;
    down.key.keysym.mod = KMOD_LALT;
    Push(down);
    // SDL copies an event when it is pushed, so the same variable can be changed and pushed again.
    down.key.keysym.sym = 0xE9;
    down.key.keysym.mod = 0;
    Push(down);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    Push(text);
    EXPECT_TRUE(Pump());
    Keyboard& keys = Console::Keys();
    std::vector<int> codes;
    while (keys.HasKey()) codes.push_back(keys.TakeKey());
    EXPECT_EQ(codes, (std::vector<int>{0, 152, 0x82}));
    // Nothing has been queued since the first pump, so the second has nothing to report.
    EXPECT_FALSE(Pump());
}

// Closing asks the program first (it may hold unsaved edits); without a
// close handler it is Ctrl-Break.
TEST_F(WindowInput, ClosingTheWindowIsAskedAboutFirst) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Both ways SDL can announce a close are tried, the window's own event and the quit event.
    for (SDL_Event event : {close, quit}) {
        Console::Keys().PushChar('x');
        Push(event);
        Pump();
        EXPECT_TRUE(Console::Keys().ClosePending());
        EXPECT_TRUE(Console::Keys().HasKey()) << "the keys typed before stay";
        // CheckBreak is where the pending close takes effect: it throws, and the request is gone
        // afterwards.
        EXPECT_THROW(Console::CheckBreak(), CtrlBreak);
        EXPECT_FALSE(Console::Keys().ClosePending());
        // Drops the 'x' still waiting, so the second round starts with an empty keyboard.
        Console::Keys().Reset();
    }
}

}  // namespace
