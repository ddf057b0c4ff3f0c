/*
 * Checks the pure conversion from a typed path to the stored one, without a console: upper case,
 * one trailing backslash, and a refusal when the result would pass 67 characters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "setup/SetupDialogs.h"

namespace {

TEST(StoredLordPath, UpperCaseWithOneTrailingBackslash) {
    const std::string long66 = "C:\\" + std::string(63, 'a');
    const std::string upper66 = "C:\\" + std::string(63, 'A');
    const struct {
        std::string entry;
        // An empty string is a valid result, meaning no path, while nullopt means refused. The two
        // must stay distinct.
        std::optional<std::string> stored;
    } cases[] = {
        {"c:\\games\\lord", "C:\\GAMES\\LORD\\"},
        {"C:\\LORD\\", "C:\\LORD\\"},
        {"lord", "LORD\\"},
        {"", ""},
        {"\\", ""},
        {"d:\\bbs\\\x84rger", "D:\\BBS\\\x84RGER\\"},  // only a to z change
        {long66, upper66 + "\\"},                      // the backslash still fits
        {upper66 + "\\", upper66 + "\\"},              // 67 with its backslash
        {long66 + "x", std::nullopt},                  // 67 whose backslash would not fit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredLordPath(c.entry), c.stored) << "entry: " << c.entry;
    }
}

}  // namespace
