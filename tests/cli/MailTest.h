#pragma once
// The mail commands' fixture: PLAYER.DAT holds Bob, X (deleted) and Ann, so
// Ann's mail is mail1.dat; and the bytes every message begins with.
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/CommandTest.h"
#include "tests/support/PatternRecords.h"

inline constexpr std::string_view kMessageHeader =
    "\r\n`%The sysop used VEX's LORD mailer to send you this...\r\n"
    "`0-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-"
    "\r\n";

inline std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class MailTest : public CommandTest {
protected:
    MailTest() {
        dir.Write(Lord("PLAYER.DAT"), FileOf({PatternPlayer("Bob"), PatternPlayer("X"), PatternPlayer("Ann")}));
    }
};
