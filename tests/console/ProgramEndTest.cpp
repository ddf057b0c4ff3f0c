// How a program ends early: the report is one harmless line and its number
// is the exit code.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "console/core/ProgramEnd.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using ProgramEnd = HeadlessConsole;

// RunProgram turns what the body throws into a line on stderr and returns the error's number; a
// normal return passes through without a report. Control characters are written in caret form,
// byte 0x1B as ^[ and 0x07 as ^G, so the terminal shows them instead of obeying them.
TEST_F(ProgramEnd, RunTimeErrorsAndFailedAllocationsEndWithTheirReport) {
    const struct {
        std::function<int()> body;
        int code;
        std::string report;
    } cases[] = {
        {[]() -> int { throw RunTimeError(2, "/lord\x1b]0;owned\a\x1b[21t/PLAYER.DAT: cannot open"); }, 2,
         "Runtime error 2: /lord^[]0;owned^G^[[21t/PLAYER.DAT: cannot open\n"},
        {[]() -> int { throw std::bad_alloc(); }, kErrorOutOfMemory, "Runtime error 203: out of memory\n"},
        {[]() -> int {
             // A long report is broken at a blank: the first line ends after 67 characters, as the
             // next word would bring it to 85.
             throw RunTimeError(28,
                                "could not write the file PLAYER.DAT in the folder /home/sysop/lord: No space "
                                "left on device");
         },
         28,
         "Runtime error 28: could not write the file PLAYER.DAT in the folder\n"
         "/home/sysop/lord: No space left on device\n"},
        {[] { return 0; }, 0, ""},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunProgram(c.body), c.code);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
    }
}

}  // namespace
