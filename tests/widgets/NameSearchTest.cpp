// Finding a name: the rules as a table, the way round the end, the start of
// a name.
#include "widgets/NameSearch.h"

#include <gtest/gtest.h>

namespace {

TEST(NameSearch, ANameHoldsTheTextWithoutRegardToCaseOrColourCodes) {
    const struct {
        const char* name;
        const char* wanted;
        bool holds;
    } cases[] = {
        {"Raven", "rav", true},
        {"`%Ra`4ven", "rav", true},    // a code inside the word
        {"`%R`!AVEN", "ave", true},    // capitals in the name
        {"Bob", "RAV", false},         //
        {"Sir Raven", "r rav", true},  // a blank counts
        {"Ra`zven", "raz", false},     // no code: the back-quote stays
        {"Ra`zven", "a`z", true},      //
        {"Raven`", "n`", true},        // a back-quote at the end
        {"Raven", "", false},          // nothing to find
        {"`^Dark", "dark", true},      // black is a code too
        {"\x80"
         "elik0019",
         "\x87"
         "elik",
         true},  // code page 437's capitals fold too
        {"Dr\x84"
         "cula",
         "DR\x8E", true},  //
        {"\x8E"
         "bel",
         "abel", false}  // an accent counts
    };
    for (const auto& c : cases) EXPECT_EQ(NameContains(c.name, c.wanted), c.holds) << c.name << " / " << c.wanted;
}

TEST(NameSearch, TheNextMatchGoesRoundAndEndsWithTheCurrentName) {
    const std::vector<std::string> names = {"Raven", "Bob", "`4raVEN two", "Ann", "Craven"};
    const struct {
        int from;
        const char* wanted;
        int found;
    } cases[] = {
        {0, "rav", 2},  {2, "rav", 4}, {4, "rav", 0},  // round past the end
        {1, "bob", 1},                                 // only the current one holds it
        {3, "zed", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(NextNameWith(names, c.from, c.wanted), c.found) << c.from << " " << c.wanted;
    EXPECT_EQ(NextNameWith({}, 0, "x"), -1);
}

TEST(NameSearch, TheFirstNameThatBeginsSo) {
    const std::vector<std::string> names = {"Bob", "`%an`7n", "Anders", "bobby"};
    EXPECT_EQ(FirstNameStartingWith(names, "a"), 1);
    EXPECT_EQ(FirstNameStartingWith(names, "and"), 2);
    EXPECT_EQ(FirstNameStartingWith(names, "BOBB"), 3);
    EXPECT_EQ(FirstNameStartingWith(names, "ob"), -1);
    EXPECT_EQ(FirstNameStartingWith(names, ""), -1);
}

}  // namespace
