/*
 * Keeps the bytes and termios that undo the terminal's state, and replays them from signal
 * handlers or at exit. Arm fills the shared record and sets a flag; while that flag is clear the
 * handlers leave the terminal alone. Ending and crash signals restore, hand the signal back to its
 * earlier action and raise it again, while a stop restores and then suspends the process. Resize
 * and resume only set flags, which the Take functions clear and PollInput watches.
 */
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

// Everything a handler reads is set up before armed is set, with the
// signals blocked, and never allocated.
struct RestoreData {
    char bytes[1024];  // the switch-offs with 16 slot colours to give back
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
void (*volatile hangUpHook)() = nullptr;
bool atExitSet = false;

void RestoreNow() {
    if (!armed) return;
    // OnStop returns into the interrupted code after a resume, and that code may be about to read
    // errno, so the value has to survive the write and tcsetattr.
    int savedErrno = errno;
    WriteAll(data.fd, data.bytes, data.size);
    if (data.haveTermios) tcsetattr(data.termFd, TCSAFLUSH, &data.original);
    errno = savedErrno;
}

void GiveBackSignal(int sig);

// The raised signal stays pending until the handler returns and then goes to
// whatever had it before us (the default action: the program ends as it would have).
void OnEnding(int sig) {
    if ((sig == SIGHUP || sig == SIGTERM) && hangUpHook != nullptr) hangUpHook();
    RestoreNow();
    // Keeps a second ending signal or the exit handler from writing the restore bytes again.
    armed = 0;
    GiveBackSignal(sig);
    raise(sig);
}

// Leaves armed set, so a later stop or ending signal restores again after the resume.
void OnStop(int) {
    RestoreNow();
    kill(getpid(), SIGSTOP);
}

void OnResize(int) { resized = 1; }
void OnContinue(int) {
    continued = 1;
    resized = 1;
}

void RestoreAtExit() { RestoreNow(); }

// A signal we handle, and what it did before we took it.
struct Borrowed {
    int sig;
    void (*handler)(int);
    unsigned flags;
    bool keepIgnored;  // started ignored: leave it so
    bool taken = false;
    struct sigaction previous {};
};
Borrowed borrowed[] = {
    {SIGTERM, OnEnding, SA_RESETHAND, true},  {SIGHUP, OnEnding, SA_RESETHAND, true},
    {SIGINT, OnEnding, SA_RESETHAND, true},   {SIGQUIT, OnEnding, SA_RESETHAND, true},
    {SIGSEGV, OnEnding, SA_RESETHAND, false}, {SIGBUS, OnEnding, SA_RESETHAND, false},
    {SIGFPE, OnEnding, SA_RESETHAND, false},  {SIGILL, OnEnding, SA_RESETHAND, false},
    {SIGABRT, OnEnding, SA_RESETHAND, false}, {SIGTSTP, OnStop, SA_RESTART, true},
    {SIGWINCH, OnResize, 0, false},           {SIGCONT, OnContinue, 0, false},
};

void Take(Borrowed& b) {
    sigaction(b.sig, nullptr, &b.previous);
    // taken stays false for a signal left ignored, so GiveBack does not touch it.
    if (b.keepIgnored && b.previous.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = b.handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(b.flags);
    sigaction(b.sig, &action, nullptr);
    b.taken = true;
}

void GiveBack(Borrowed& b) {
    if (b.taken) sigaction(b.sig, &b.previous, nullptr);
    b.taken = false;
}

void GiveBackSignal(int sig) {
    for (Borrowed& b : borrowed) {
        if (b.sig == sig) GiveBack(b);
    }
}

// Crash signals are left out: a fault raised while its signal is blocked is not held back, the
// kernel ends the process without running the handler.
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
    FrameGuard guard;
    for (Borrowed& b : borrowed) Take(b);
    if (!atExitSet) std::atexit(RestoreAtExit);
    atExitSet = true;
}

void Uninstall() {
    if (!installed) return;
    installed = false;
    FrameGuard guard;
    armed = 0;
    for (Borrowed& b : borrowed) GiveBack(b);
}

void Arm(int fd, std::string_view restoreBytes, int termFd, const termios* original) {
    FrameGuard guard;
    // The guard does not block crash signals, so a fault during the copy must find the record
    // disarmed rather than half filled.
    armed = 0;
    data.size = std::min(restoreBytes.size(), sizeof data.bytes);
    std::memcpy(data.bytes, restoreBytes.data(), data.size);
    data.fd = fd;
    data.termFd = termFd;
    data.haveTermios = original != nullptr;
    if (original) data.original = *original;
    armed = 1;
}

void OnHangUp(void (*hook)()) { hangUpHook = hook; }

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

int PollInput(pollfd& input, int timeoutMs) {
    sigset_t noted, previous;
    sigemptyset(&noted);
    sigaddset(&noted, SIGWINCH);
    sigaddset(&noted, SIGCONT);
    sigprocmask(SIG_BLOCK, &noted, &previous);
    int ready = -1;
    // Both signals are blocked here: one that came earlier shows in its flag, and one that comes
    // after this test stays pending until ppoll swaps in the earlier mask, which ends the wait
    // with EINTR.
    if (resized || continued) {
        errno = EINTR;
    } else {
        // 1500 ms becomes 1 s and 500000000 ns; a negative timeout passes no limit at all.
        const timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
        ready = ppoll(&input, 1, timeoutMs < 0 ? nullptr : &limit, &previous);
    }
    const int error = errno;
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return ready;
}

FrameGuard::FrameGuard() {
    sigset_t set = FrameSignals();
    sigprocmask(SIG_BLOCK, &set, &previous_);
}

FrameGuard::~FrameGuard() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace TerminalSignals
