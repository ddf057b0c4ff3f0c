/*
 * Runs a program on a pseudo-terminal and plays the terminal's part for it. The constructor opens
 * the pty and forks; from then on ReadSome takes output from the master side, keeps the raw bytes,
 * feeds them to the screen model and sends back the replies a terminal would give. Nothing reads
 * in the background, so a program waiting for a reply gets it only while one of the reading or
 * waiting calls runs. Reap stores the exit status, and ExitCode and TermSignal have nothing to
 * report before that.
 */
#include "tests/support/PtyRunner.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as waiting for ever. Less than a
// millisecond counts as 0, which the callers read as time being up.
int MsLeft(Clock::time_point until) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

std::string ProgramPath(const std::string& program) {
    if (!program.empty() && program[0] == '/') return program;
    return std::string(VEX_BIN_DIR) + "/" + program;
}

// One write may take only part of the bytes or be interrupted, so the loop sends the rest. On any
// other error the remainder is dropped without a report.
void WriteAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

// In the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void StartChild(int slave, const std::string& path, char* const* argv, char* const* envp,
                             const char* directory) {
    // A new session has to come first: only a session leader without a controlling terminal can
    // take the slave as its own, and the pty's Ctrl-C and resize signals depend on that.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    // If the slave already was 0, 1 or 2, closing it would shut a standard stream just set up.
    if (slave > 2) close(slave);
    // The signal mask and ignored signals survive exec, so both are reset lest the program inherit
    // the test runner's.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP, SIGCONT, SIGWINCH}) signal(sig, SIG_DFL);
    // 126 and 127 tell a failed chdir from a failed exec. _exit skips the exit handlers and stream
    // buffers copied from the parent.
    if (directory && chdir(directory) != 0) _exit(126);
    execve(path.c_str(), argv, envp);
    _exit(127);
}

}  // namespace

PtyRunner::PtyRunner(const std::string& program, const PtyOptions& options)
    : screen_(options.rows, options.columns),
      kittyKeyboard_(options.kittyKeyboard),
      paletteSlots_(options.paletteSlots) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    // Taken before the fork, so the program cannot have changed the modes yet; TermiosRestored
    // compares with this.
    tcgetattr(slave_, &initial_);
    fcntl(master_, F_SETFD, FD_CLOEXEC);

    // Everything the child needs is built before the fork.
    std::string path = ProgramPath(program);
    std::vector<std::string> args{path};
    args.insert(args.end(), options.arguments.begin(), options.arguments.end());
    std::vector<std::string> env;
    // These variables describe the terminal the tests run in, not this pty, so they are left out
    // and set from the options where given.
    for (char** e = environ; *e; ++e) {
        std::string_view entry(*e);
        if (entry.starts_with("TERM=") || entry.starts_with("COLORTERM=") || entry.starts_with("TMUX=") ||
            entry.starts_with("LINES=") || entry.starts_with("COLUMNS=")) {
            continue;
        }
        env.emplace_back(entry);
    }
    env.push_back("TERM=" + options.term);
    if (!options.colorterm.empty()) env.push_back("COLORTERM=" + options.colorterm);
    // An entry of the options takes the place of the same name's inherited one.
    for (const std::string& entry : options.environment) {
        // The equals sign is part of the name compared, so TERM=xterm replaces TERM= but not
        // TERMINFO=.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(env, [&name](const std::string& e) { return e.starts_with(name); });
        env.push_back(entry);
    }
    // The pointers lead into the strings' own buffers, so args and env must stay unchanged until
    // the exec. The null at the end is how execve finds the end of a list.
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        out.reserve(strings.size() + 1);
        for (std::string& s : strings) out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    };
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);
    const char* directory = options.workingDirectory.empty() ? nullptr : options.workingDirectory.c_str();

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // The parent keeps its slave end open, so the modes can still be read after the exit. It
        // also means the master sees no hang-up then, and the end is noticed through Reap.
        close(master_);
        StartChild(slave_, path, argv.data(), envp.data(), directory);
    }
}

PtyRunner::~PtyRunner() {
    if (!exited_ && pid_ > 0) {
        // SIGKILL cannot be caught or ignored, so the blocking wait that follows comes to an end
        // and leaves no zombie.
        kill(pid_, SIGKILL);
        Reap(true);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
}

void PtyRunner::Send(std::string_view bytes) { WriteAllTo(master_, bytes); }

// True only when bytes arrived, at most 8192 a call; a timeout, an interrupted poll or a failed
// read all give false.
bool PtyRunner::ReadSome(int timeoutMs) {
    pollfd p{master_, POLLIN, 0};
    int ready = poll(&p, 1, timeoutMs);
    if (ready <= 0 || (p.revents & POLLIN) == 0) return false;
    char buffer[8192];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    std::string_view bytes(buffer, static_cast<size_t>(n));
    output_.append(bytes);
    screen_.Feed(bytes);
    // Answer the program's queries as its terminal would; the kitty and
    // palette replies come before the device attributes, which every
    // terminal sends last.
    std::string replies = screen_.TakeReplies();
    std::string before;
    if (kittyKeyboard_ && bytes.find("\x1b[?u") != std::string_view::npos) before += "\x1b[?0u";
    for (size_t slot = 0; slot < paletteSlots_.size(); ++slot) {
        // Answered with the query's own ending, as xterm does.
        std::string query = "\x1b]4;" + std::to_string(slot) + ";?\a";
        if (bytes.find(query) != std::string_view::npos) {
            before += "\x1b]4;" + std::to_string(slot) + ";" + paletteSlots_[slot] + "\a";
        }
    }
    replies.insert(0, before);
    if (!replies.empty()) Send(replies);
    return true;
}

// A child's status can be collected only once, so later calls return at once and status_ keeps its
// value.
void PtyRunner::Reap(bool wait) {
    if (exited_ || pid_ <= 0) return;
    pid_t done = waitpid(pid_, &status_, wait ? 0 : WNOHANG);
    if (done == pid_) exited_ = true;
}

void PtyRunner::ReadFor(int timeoutMs) {
    auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (MsLeft(until) > 0) ReadSome(MsLeft(until));
}

bool PtyRunner::WaitForText(std::string_view text, int timeoutMs) {
    return WaitFor([text](const VtermScreen& screen) { return screen.Contains(text); }, timeoutMs);
}

bool PtyRunner::WaitFor(const std::function<bool(const VtermScreen&)>& done, int timeoutMs) {
    auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done(screen_)) {
        if (MsLeft(until) == 0) return false;
        // Waits in slices of at most 50 ms, since an exit does not wake the poll. After an exit
        // the loop goes on while output is left, and the last verdict is given once the pty is
        // empty.
        if (!ReadSome(std::min(MsLeft(until), 50))) {
            Reap(false);
            if (exited_ && !ReadSome(0)) return done(screen_);
        }
    }
    return true;
}

bool PtyRunner::WaitForExit(int timeoutMs) {
    auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!exited_ && MsLeft(until) > 0) {
        ReadSome(std::min(MsLeft(until), 50));
        Reap(false);
    }
    // What it wrote last is still in the pty.
    while (ReadSome(0)) {}
    return exited_;
}

void PtyRunner::Resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    screen_.Resize(rows, columns);
    // The kernel answers a changed size with SIGWINCH to the pty's foreground group; the screen
    // model has the same size by then, so the redraw fits it.
    ioctl(master_, TIOCSWINSZ, &size);
}

void PtyRunner::Signal(int sig) {
    // Once the child is reaped, its number may belong to another process.
    if (!exited_) kill(pid_, sig);
}

// -1 stands for still running, not yet reaped, or ended by a signal; TermSignal tells the last
// case apart.
int PtyRunner::ExitCode() const { return exited_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

int PtyRunner::TermSignal() const { return exited_ && WIFSIGNALED(status_) ? WTERMSIG(status_) : 0; }

termios PtyRunner::CurrentTermios() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
}

bool PtyRunner::TermiosRestored() const {
    termios now = CurrentTermios();
    return now.c_iflag == initial_.c_iflag && now.c_oflag == initial_.c_oflag && now.c_lflag == initial_.c_lflag &&
           now.c_cflag == initial_.c_cflag && now.c_cc[VMIN] == initial_.c_cc[VMIN] &&
           now.c_cc[VTIME] == initial_.c_cc[VTIME];
}
