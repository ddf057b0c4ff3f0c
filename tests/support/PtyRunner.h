#pragma once
// Runs one of our programs in a pseudo-terminal, the way a user's terminal
// would, with a libvterm screen reading its output and answering its queries.
//
//   PtyOptions options;                 // 80 x 25, TERM=xterm-256color by default
//   options.workingDirectory = dir;     // where the program starts
//   PtyRunner run("VEX", options);      // a name in the build's bin/, or a full path
//   ASSERT_TRUE(run.WaitForText("Player editor")) << run.Screen().Text();
//   run.Send("\r");                     // bytes as a terminal sends them
//   run.Send(PtyRunner::kEsc);
//   ASSERT_TRUE(run.WaitForExit());
//   EXPECT_EQ(run.ExitCode(), 0);
//   EXPECT_TRUE(run.TermiosRestored());
//   run.WaitFor([](const VtermScreen& s) { return s.Cell(1, 1).background.index == 4; });
//
// The waits are generous upper bounds so a slow machine passes; they are
// not timing assertions. A runner still going when it is destroyed is killed.
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>
#include <vector>

#include "tests/support/VtermScreen.h"

struct PtyOptions {
    int rows = 25;
    int columns = 80;
    std::string term = "xterm-256color";
    std::string colorterm;         // empty: COLORTERM is not set
    std::string workingDirectory;  // empty: the test's own
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // extra "NAME=value" entries
    // Answer the kitty keyboard query (ESC [ ? u) as a terminal with that
    // protocol does; libvterm alone does not know it.
    bool kittyKeyboard = false;
    // Answer OSC 4 queries of slot n with paletteSlots[n] ("rgb:1212/3434/5656");
    // empty: queries go unanswered, as libvterm leaves them.
    std::vector<std::string> paletteSlots;
};

class PtyRunner {
public:
    static constexpr std::string_view kEsc = "\x1b";
    static constexpr int kDefaultWaitMs = 10000;

    explicit PtyRunner(const std::string& program, const PtyOptions& options = {});
    ~PtyRunner();
    PtyRunner(const PtyRunner&) = delete;
    PtyRunner& operator=(const PtyRunner&) = delete;

    void Send(std::string_view bytes);
    // Reads output until text shows anywhere on the screen; false when it did
    // not within timeoutMs (or the program ended without showing it).
    bool WaitForText(std::string_view text, int timeoutMs = kDefaultWaitMs);
    // Reads output until done(Screen()) holds; false when it did not.
    bool WaitFor(const std::function<bool(const VtermScreen&)>& done, int timeoutMs = kDefaultWaitMs);
    // Reads output until the program has ended; false when it has not.
    bool WaitForExit(int timeoutMs = kDefaultWaitMs);
    // Reads whatever output comes within timeoutMs.
    void ReadFor(int timeoutMs);
    // New terminal size: the program gets SIGWINCH, as from a real terminal.
    void Resize(int rows, int columns);
    void Signal(int sig);

    bool Exited() const { return exited_; }
    int ExitCode() const;    // exit status, -1 if it ended by a signal or runs
    int TermSignal() const;  // the signal that ended it, 0 otherwise
    pid_t Pid() const { return pid_; }

    // The pty's modes now are the ones it had before the program started.
    bool TermiosRestored() const;
    termios CurrentTermios() const;

    const VtermScreen& Screen() const { return screen_; }
    // Every byte the program wrote.
    const std::string& Output() const { return output_; }

private:
    bool ReadSome(int timeoutMs);
    void Reap(bool wait);

    VtermScreen screen_;
    int master_ = -1;
    int slave_ = -1;  // kept open so the pty's modes can be read after the end
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
    termios initial_{};
    bool kittyKeyboard_ = false;
    std::vector<std::string> paletteSlots_;
    std::string output_;
};
