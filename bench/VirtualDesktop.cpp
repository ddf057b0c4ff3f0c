/*
 * Forks an Xvfb server, learns its display number through a pipe and points DISPLAY at it for as
 * long as the object lives. The xdotool commands, and programs started meanwhile, find the server
 * through that inherited variable. The destructor puts the old value back before it ends the
 * server and reaps it.
 */
#include "bench/VirtualDesktop.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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
        _exit(127);
    }
    // While this copy of the write end stayed open, the read below would wait forever if Xvfb
    // ended without writing.
    close(ready[1]);
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    // End of file before any digit: exec failed or Xvfb gave up, so the child is only reaped.
    if (number.empty()) {
        waitpid(server, nullptr, 0);
        return std::nullopt;
    }
    return VirtualDesktop(server, ":" + number);
}

VirtualDesktop::VirtualDesktop(pid_t server, std::string display) : server_(server), display_(std::move(display)) {
    if (const char* previous = std::getenv("DISPLAY")) previousDisplay_ = previous;
    setenv("DISPLAY", display_.c_str(), 1);
}

VirtualDesktop::VirtualDesktop(VirtualDesktop&& other) noexcept
    : server_(other.server_), display_(std::move(other.display_)), previousDisplay_(std::move(other.previousDisplay_)) {
    // -1 marks the moved-from object, whose destructor then leaves DISPLAY and the server to the
    // new owner.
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
    // --sync blocks until a window matches; timeout turns ten seconds without one into a non-zero
    // status, so false.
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
