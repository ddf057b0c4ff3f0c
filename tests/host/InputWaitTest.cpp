// The terminal host's wait for input ends on input, on its time, and on a
// resize or resume, also one that came just before the wait began.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <unistd.h>

#include "console/host/terminal/TerminalSignals.h"

namespace {

class InputWait : public testing::Test {
protected:
    void SetUp() override {
        TerminalSignals::Install();
        ASSERT_EQ(pipe(fds_), 0);
    }
    void TearDown() override {
        TakeNoted();
        TerminalSignals::Uninstall();
        close(fds_[0]);
        close(fds_[1]);
    }
    static void TakeNoted() {
        TerminalSignals::TakeResized();
        TerminalSignals::TakeContinued();
    }
    pollfd Input() const { return {fds_[0], POLLIN, 0}; }
    int fds_[2] = {-1, -1};
};

TEST_F(InputWait, AResizeOrResumeNotYetTakenEndsTheWaitAtOnce) {
    for (int sig : {SIGWINCH, SIGCONT}) {
        SCOPED_TRACE(sig);
        raise(sig);  // handled before the wait starts: the wait must not sleep through it
        pollfd input = Input();
        errno = 0;
        EXPECT_EQ(TerminalSignals::PollInput(input, 5000), -1);
        EXPECT_EQ(errno, EINTR);
        TakeNoted();
    }
}

TEST_F(InputWait, InputOrTheTimeEndsTheWait) {
    pollfd input = Input();
    EXPECT_EQ(TerminalSignals::PollInput(input, 0), 0);
    ASSERT_EQ(write(fds_[1], "x", 1), 1);
    EXPECT_EQ(TerminalSignals::PollInput(input, -1), 1);
    EXPECT_TRUE(input.revents & POLLIN);
}

}  // namespace
