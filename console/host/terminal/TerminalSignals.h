#pragma once
// Puts the terminal back however the program ends: on the ending and crash
// signals a precomputed byte string and the original termios, then the
// signal goes on to the action it had before us. Also notes resizes and resumes for the host.
#include <poll.h>
#include <signal.h>
#include <string_view>
#include <termios.h>

namespace TerminalSignals {

// Installs the handlers, keeping what each signal did before. Signals the
// program was started with ignored stay ignored.
void Install();
// Disarms and puts back every signal's earlier action.
void Uninstall();
// From now on an ending signal writes restoreBytes to fd and, when original
// is given, sets it on termFd.
void Arm(int fd, std::string_view restoreBytes, int termFd, const termios* original);

// Runs first when a hang-up or SIGTERM ends the program (never on SIGINT
// or SIGQUIT, which end it without keeping anything). Must be safe in a
// signal handler.
void OnHangUp(void (*hook)());

// True once after a SIGWINCH / SIGCONT arrived.
bool TakeResized();
bool TakeContinued();
// poll() on one descriptor (timeoutMs negative: no limit) that ends with
// EINTR on a resize or resume not yet taken, even one that came just
// before the wait: those two are let in only while it waits.
int PollInput(pollfd& input, int timeoutMs);

// Holds back the ending signals while a frame goes out, so a restore never
// lands inside an escape sequence.
class FrameGuard {
public:
    FrameGuard();
    ~FrameGuard();
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    sigset_t previous_;
};

}  // namespace TerminalSignals
