#pragma once
// What a program asks a window with, and the one entry of the window module:
// the programs load the module (and SDL with it) only when a window is wanted.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

class Host;

// No window can be shown here (no graphical display, SDL failed or is missing).
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "VEX";
    int rows = 25;  // of the text mode, 25..50
    // Milliseconds since the display started, which the blinks follow; tests fix it.
    std::function<int64_t()> clock;
    // Throws the caller's WindowError with the reason no window can be shown
    // (a module has a C++ runtime of its own, whose exceptions stay inside
    // it); unset, the window host throws its own.
    std::function<void(const std::string& why)> fail;
};

// Whether the environment names a graphical display (or an SDL video driver).
inline bool DisplayNamed() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// The text mode's rows for a LINES value (as curses reads it), unset or not.
// A window has no height of its own to take: 25 rows unless LINES asks for
// more, kept within what the programs can show.
inline int WindowRowsFor(const char* lines) {
    if (lines == nullptr) return 25;
    int rows = 0;
    const char* end = lines + std::strlen(lines);
    const auto [stop, error] = std::from_chars(lines, end, rows);
    if (error != std::errc{} || stop != end) return 25;
    return std::clamp(rows, 25, 50);
}

// The module's entry: a new window host, or WindowError.
using OpenWindowEntry = Host* (*)(const WindowOptions& options);
inline constexpr const char* kOpenWindowEntry = "VexOpenWindow";
