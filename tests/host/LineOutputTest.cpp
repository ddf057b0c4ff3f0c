// Before screen mode the terminal host writes plain lines, so output sent to
// a file is the program's text with the host's line ends, its controls shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "console/host/terminal/TerminalHost.h"

namespace {

std::string WrittenToFile(std::string_view text) {
    FILE* file = std::tmpfile();
    int saved = dup(1);
    std::fflush(stdout);
    dup2(fileno(file), 1);
    {
        TerminalHost host;
        host.LineOutput(text);
    }  // the host's end must not write anything either
    dup2(saved, 1);
    close(saved);
    std::string out;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) out += static_cast<char>(c);
    std::fclose(file);
    return out;
}

TEST(LineOutputTest, ProgramLineEndsBecomeTheHostsAndControlsAreShown) {
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"VEX.CFG not found\r\n", "VEX.CFG not found\n"},
        {"one\ntwo\r\nthree", "one\ntwo\nthree"},
        {"shown\r lone CR and \x1b[1m bytes \xB0\xDB", "shown^M lone CR and ^[[1m bytes \\xb0\\xdb"},
        {"\r\n\r\n", "\n\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrittenToFile(c.in), c.out) << testing::PrintToString(std::string(c.in));
    }
}

}  // namespace
