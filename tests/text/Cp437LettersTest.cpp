/*
 * Checks the folding of CP437 letters to small ones and the keys that sort names, with accented
 * letters written as their CP437 bytes. Single characters go through Cp437Lower and a whole string
 * through Cp437Folded; then a shuffled list is sorted by Cp437SortKey.
 */
#include "text/Cp437Letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(Cp437Letters, CapitalsFoldToTheirSmallLetters) {
    const struct {
        const char* pair;
        char capital, small;
    } pairs[] = {
        {"C-cedilla", '\x80', '\x87'},   {"U-diaeresis", '\x9A', '\x81'}, {"E-acute", '\x90', '\x82'},
        {"A-diaeresis", '\x8E', '\x84'}, {"A-ring", '\x8F', '\x86'},      {"AE", '\x92', '\x91'},
        {"O-diaeresis", '\x99', '\x94'}, {"N-tilde", '\xA5', '\xA4'},     {"A to Z", 'Q', 'q'},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(Cp437Lower(p.capital), p.small) << p.pair;
        // A small letter must stay as it is, so folding twice changes nothing.
        EXPECT_EQ(Cp437Lower(p.small), p.small) << p.pair;
    }
    // Neither letters with no partner, nor the glyphs around them.
    for (const char other : {'\x83', '\x98', '\x9B', '\xA0', '\xE1', '\xB0', '@', '[', '`', '{'})
        EXPECT_EQ(Cp437Lower(other), other) << static_cast<int>(static_cast<unsigned char>(other));
    // The literals are split because a hex escape swallows every hex digit after it: the E of ELIK
    // would join \x80.
    EXPECT_EQ(Cp437Folded("\x80"
                          "ELIK0019 DR\x8E"
                          "C"),
              "\x87"
              "elik0019 dr\x84"
              "c");
}

TEST(Cp437Letters, AccentedLettersSortBesideTheirBaseLetter) {
    std::vector<std::string> names = {
        "Zed",
        "\x86ngstr\x94m",  // ångström
        "Carl",
        std::string("\x80") + "elik",  // Çelik
        "Emma",
        "\x90lan",  // Élan
        "Elan",
        "\xA5o\xA4o",  // Ñoño
        "Nora",
        "abe",
        "d\x81rer",  // dürer
        "Duke",
    };
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return Cp437SortKey(a) < Cp437SortKey(b); });
    // Élan stands before Elan in the input, and a stable sort would leave equal keys that way, so
    // their keys must differ.
    const std::vector<std::string> sorted = {
        "abe",  "\x86ngstr\x94m", "Carl", std::string("\x80") + "elik",
        "Duke", "d\x81rer",       "Elan", "\x90lan",
        "Emma", "\xA5o\xA4o",     "Nora", "Zed",
    };
    EXPECT_EQ(names, sorted);
    // A name that begins another sorts before it.
    EXPECT_LT(Cp437SortKey("Ann"), Cp437SortKey("Anna"));
    // Keyed as a single a, the first name would compare as "agir" and land after "af".
    EXPECT_LT(Cp437SortKey("\x92gir"), Cp437SortKey("Af"));  // Æ as ae
}

}  // namespace
