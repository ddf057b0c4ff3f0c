#include "console/host/terminal/TerminalSignals.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "console/host/terminal/FdWrite.h"

namespace {

constexpr std::array kEndingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything a handler reads is set up before armed is set, with the
// signals blocked, and never allocated.
struct RestoreData {
    char bytes[512];
    size_t size = 0;
    int fd = -1;
    int termFd = -1;
    bool haveTermios = false;
    termios original{};
};
RestoreData data;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;
bool installed = false;

void RestoreNow() {
    if (!armed) return;
    int savedErrno = errno;
    WriteAll(data.fd, data.bytes, data.size);
    if (data.haveTermios) tcsetattr(data.termFd, TCSAFLUSH, &data.original);
    errno = savedErrno;
}

// SA_RESETHAND put the default action back; the raised signal stays pending
// until the handler returns and then ends the program as it would have.
void OnEnding(int sig) {
    RestoreNow();
    armed = 0;
    raise(sig);
}

void OnStop(int) {
    RestoreNow();
    kill(getpid(), SIGSTOP);
}

void OnResize(int) { resized = 1; }
void OnContinue(int) { continued = 1; resized = 1; }

void RestoreAtExit() { RestoreNow(); }

void Handle(int sig, void (*handler)(int), int flags, bool keepIgnored) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (keepIgnored && old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(sig, &action, nullptr);
}

sigset_t FrameSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kEndingSignals) sigaddset(&set, sig);
    for (int sig : {SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&set, sig);
    return set;
}

}  // namespace

namespace TerminalSignals {

void Install() {
    if (installed) return;
    installed = true;
    for (int sig : kEndingSignals) Handle(sig, OnEnding, SA_RESETHAND, true);
    for (int sig : kCrashSignals) Handle(sig, OnEnding, SA_RESETHAND, false);
    Handle(SIGTSTP, OnStop, SA_RESTART, true);
    Handle(SIGWINCH, OnResize, 0, false);
    Handle(SIGCONT, OnContinue, 0, false);
    std::atexit(RestoreAtExit);
}

void Arm(int fd, std::string_view restoreBytes, int termFd, const termios* original) {
    FrameGuard guard;
    armed = 0;
    data.size = std::min(restoreBytes.size(), sizeof data.bytes);
    std::memcpy(data.bytes, restoreBytes.data(), data.size);
    data.fd = fd;
    data.termFd = termFd;
    data.haveTermios = original != nullptr;
    if (original) data.original = *original;
    armed = 1;
}

void Disarm() { armed = 0; }

bool TakeResized() {
    if (!resized) return false;
    resized = 0;
    return true;
}

bool TakeContinued() {
    if (!continued) return false;
    continued = 0;
    return true;
}

FrameGuard::FrameGuard() {
    sigset_t set = FrameSignals();
    sigprocmask(SIG_BLOCK, &set, &previous_);
}

FrameGuard::~FrameGuard() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace TerminalSignals
