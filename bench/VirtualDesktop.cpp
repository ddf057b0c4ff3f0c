/*
 * Runs an Xvfb server as a child process and points this process's DISPLAY at it, so programs
 * started afterwards open their windows there. The object owns the server: destroying it restores
 * DISPLAY, then stops and reaps the child. The other methods run xdotool and xwd through the
 * shell, which find the server by the same variable. Focus does not wait for a window, so
 * WaitForWindow comes first.
 */
#include "bench/VirtualDesktop.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

std::optional<VirtualDesktop> VirtualDesktop::Start() {
    // Xvfb picks a free display number and writes it to the pipe when ready.
    int ready[2];
    if (pipe(ready) != 0) return std::nullopt;
    const std::string fd = std::to_string(ready[1]);
    const pid_t server = fork();
    if (server < 0) return std::nullopt;
    if (server == 0) {
        close(ready[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached when Xvfb could not be run; _exit leaves the parent's copied stdio buffers and
        // exit handlers alone.
        _exit(127);
    }
    // With the parent's writing end open, the read below would never see the end of the pipe if
    // Xvfb died without a number.
    close(ready[1]);
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) {
        // No number means that the child ended or closed the pipe; it is reaped here, so no zombie
        // stays.
        waitpid(server, nullptr, 0);
        return std::nullopt;
    }
    return VirtualDesktop(server, ":" + number);
}

VirtualDesktop::VirtualDesktop(pid_t server, std::string display) : server_(server), display_(std::move(display)) {
    // Remembers whether DISPLAY was set at all, so that the destructor can tell restoring from
    // unsetting.
    if (const char* previous = std::getenv("DISPLAY")) previousDisplay_ = previous;
    setenv("DISPLAY", display_.c_str(), 1);
}

VirtualDesktop::VirtualDesktop(VirtualDesktop&& other) noexcept
    : server_(other.server_), display_(std::move(other.display_)), previousDisplay_(std::move(other.previousDisplay_)) {
    // Marks the source as owning nothing. Start's return moves a temporary into the optional, and
    // that temporary's destructor must not stop the server.
    other.server_ = -1;
}

VirtualDesktop::~VirtualDesktop() {
    if (server_ < 0) return;
    if (previousDisplay_) {
        setenv("DISPLAY", previousDisplay_->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

bool VirtualDesktop::WaitForWindow(const std::string& title) const {
    // timeout ends a search that finds nothing after 10 seconds with a non-zero status, which
    // becomes false.
    const std::string command = "timeout 10 xdotool search --sync --name '" + title + "' >/dev/null";
    return std::system(command.c_str()) == 0;
}

bool VirtualDesktop::Focus(const std::string& title) const {
    const std::string command = "xdotool search --name '" + title + "' windowfocus";
    return std::system(command.c_str()) == 0;
}

bool VirtualDesktop::Type(const std::string& keys) const {
    const std::string command = "xdotool key --delay 200 " + keys;
    return std::system(command.c_str()) == 0;
}

namespace {

// An XWD picture's header: big-endian 32-bit fields, in this order.
enum XwdField { kHeaderSize = 0, kWidth = 4, kHeight = 5, kBitsPerPixel = 11, kBytesPerLine = 12, kColours = 19 };

// Field 4 lies at bytes 16 to 19; 00 00 07 80 there reads as 1920.
uint32_t FieldOf(const std::vector<uint8_t>& xwd, int field) {
    const size_t at = static_cast<size_t>(field) * 4;
    return static_cast<uint32_t>(xwd[at] << 24 | xwd[at + 1] << 16 | xwd[at + 2] << 8 | xwd[at + 3]);
}

}  // namespace

int VirtualDesktop::ColoursShown(const std::string& title) const {
    // When several windows match, the first one found is taken.
    const std::string window = "$(xdotool search --name '" + title + "' | head -n 1)";
    FILE* picture = popen(("xwd -silent -id " + window).c_str(), "r");
    if (picture == nullptr) return 0;
    std::vector<uint8_t> xwd;
    uint8_t chunk[65536];
    for (size_t got; (got = fread(chunk, 1, sizeof chunk, picture)) > 0;) xwd.insert(xwd.end(), chunk, chunk + got);
    // 100 bytes hold 25 fields, enough for field 19, the last one read. Pixels must be 32 bits
    // wide because the loop below steps 4 bytes.
    if (pclose(picture) != 0 || xwd.size() < 100 || FieldOf(xwd, kBitsPerPixel) != 32) return 0;
    // The colour table, 12 bytes an entry, lies between header and pixels: a header of 160 bytes
    // and 256 colours put the first pixel at 3232.
    const size_t pixels = FieldOf(xwd, kHeaderSize) + FieldOf(xwd, kColours) * 12;
    const size_t line = FieldOf(xwd, kBytesPerLine);
    if (pixels + line * FieldOf(xwd, kHeight) > xwd.size()) return 0;
    std::set<uint32_t> colours;
    for (size_t y = 0; y < FieldOf(xwd, kHeight); ++y) {
        for (size_t x = 0; x < FieldOf(xwd, kWidth); ++x) {
            // Rows are found by the picture's own line length, which may include padding. The
            // pixel's fourth byte is left out, so it cannot make equal colours count twice.
            const uint8_t* pixel = &xwd[pixels + y * line + x * 4];
            colours.insert(static_cast<uint32_t>(pixel[0] | pixel[1] << 8 | pixel[2] << 16));
        }
    }
    return static_cast<int>(colours.size());
}
