/*
 * Plays a fixed key script through the real editor on a headless host and keeps the screens it
 * presents. The keys are queued first, then the console is started and the editor runs on a demo
 * directory until the script has quit it. The host compares each presented screen with the last
 * one kept and stores it when something visible changed. Host and frames live until the program
 * ends, so the returned reference stays valid.
 */
#include "bench/RecordedSession.h"

#include <algorithm>
#include <string_view>

#include "bench/DemoDirectory.h"
#include "console/Startup.h"
#include "console/host/headless/HeadlessHost.h"
#include "shell/StartUp.h"

namespace {

bool LooksTheSame(const Display& a, const Display& b) {
    // Two bytes a cell: 25 rows of 80 columns would be 4000 bytes. Cells beyond the shown rows may
    // differ unnoticed.
    const size_t shown = static_cast<size_t>(a.rows) * Display::kColumns * 2;
    return a.rows == b.rows && a.brightBackgrounds == b.brightBackgrounds && a.palette == b.palette &&
           a.cursorX == b.cursorX && a.cursorY == b.cursorY && a.cursorTop == b.cursorTop &&
           a.cursorBottom == b.cursorBottom && std::equal(a.cells.begin(), a.cells.begin() + shown, b.cells.begin());
}

class RecordingHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void Present(const Display& display, const MouseDriver& mouse) override {
        HeadlessHost::Present(display, mouse);
        // The comparison is with the last frame kept, so a screen that comes back later is stored
        // again.
        if (frames.empty() || !LooksTheSame(frames.back(), display)) frames.push_back(display);
    }
    std::vector<Display> frames;
};

}  // namespace

void AddSessionKeys(HeadlessHost& host) {
    constexpr std::string_view kDown = "\x1b[B", kUp = "\x1b[A", kRight = "\x1b[C", kLeft = "\x1b[D";
    auto press = [&host](std::string_view bytes, int times = 1) {
        for (int i = 0; i < times; ++i) host.AddBytes(bytes);
    };
    press(kDown, 4);  // the main menu's highlight down and back
    press(kUp, 4);
    press("\r");  // the player editor
    press(kDown, 6);
    press(kRight);
    press(kDown, 3);
    press(kLeft);
    press(kUp, 7);
    press("+", 3);  // the next players and back
    press("-", 2);
    press(kDown, 2);  // Hit Points: a number typed in
    press("\r");
    press("1");
    press("2");
    press("3");
    press("\r");
    press(kDown, 4);
    press("+");
    press(kUp, 2);
    // A lone ESC byte is also how the cursor keys' sequences begin, so it is an item of its own.
    press("\x1b");  // back to the main menu (saving the scratch copy)
    press(kUp);     // Quit
    press("\r");
}

const std::vector<Display>& RecordedSession() {
    static RecordingHost host(HeadlessOptions{.rows = 25, .colourDisplay = true, .mouseButtons = 0});
    // A static's initialiser runs once, on the first call; later calls go straight to the frames.
    // The demo directory lives inside it and outlasts the editor's run.
    static const bool recorded = [] {
        DemoDirectory demo;
        demo.Enter();
        AddSessionKeys(host);
        StartProgramConsole(host);
        RunEditor(ProgramFolders::ForEditorFolder(demo.Path()));
        return true;
    }();
    (void)recorded;
    return host.frames;
}
