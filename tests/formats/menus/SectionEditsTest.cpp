// New names checked, and sections renamed and deleted with every other
// byte of the file kept.
#include "formats/menus/SectionEdits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The file mixes line ends, holds MAIN twice and has a header behind the trailer. The literal is
// split after \x1A because a hex escape takes in every hex digit that follows, and "Ed" would
// become part of it.
const std::string kFile =
    "Before the first header\r\n"
    "@#MAIN\r\n`4Hello\r\n"
    "@#Second\r\nsecond body\n"
    "@#MAIN\r\nanother main\r\n"
    "@#\x1A"
    "Edited\r\n@#BEHIND\r\nstill served by other readers\r\n";

TEST(SectionEdits, ANewNameIsShortPrintableAndNotTaken) {
    // The limits lie between neighbouring cases: eight characters pass and nine do not, and "A@B#"
    // passes because its two signs are not adjacent. Bytes above 127 are accepted, while spaces
    // and control characters are refused. BEHIND is free because the index ends at the trailer.
    const struct {
        const char* name;
        bool refused;
    } cases[] = {
        {"NEW", false},      {"A1!$%", false},   {"EIGHTCHR", false}, {"", true},
        {"NINECHARS", true}, {"TWO WORD", true}, {"TAB\tX", true},    {"CR\rX", true},
        {"Z\x1A", true},     {"main", true},     {"SECOND", true},    {"BEHIND", false},
        {"\xC9\xCD", false}, {"@#X", true},      {"A@#B", true},      {"A@B#", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WhyNotANewName(kFile, c.name).has_value(), c.refused);
    }
    // The reason is a phrase without a subject, so that a caller can put the name in front of it.
    EXPECT_EQ(WhyNotANewName(kFile, "second"), "is taken by a section of the file") << "names match in any case";
    // The masters' speeches are named up to 13 characters.
    EXPECT_EQ(WhyNotANewName(kFile, "LEVEL10FEMALE", 13), std::nullopt);
    // The name has 14 characters, one over the limit passed in; the message quotes that limit, and
    // the default of 8 when none is passed.
    EXPECT_EQ(WhyNotANewName(kFile, "LEVEL10FEMALES", 13), "has more than 13 characters");
    EXPECT_EQ(WhyNotANewName(kFile, "NINECHARS"), "has more than 8 characters");
    EXPECT_EQ(WhyNotANewName(kFile, "@#X"), "holds @#, which begins a section's header line");
}

TEST(SectionEdits, ASectionRenamedMayTakeItsOwnNameInOtherLetters) {
    const MenuFileIndex index = IndexMenuFile(kFile);
    // The section is left out when looking for a clash, so "Second" may become "SECOND". The other
    // rules for new names still hold, as the last check shows.
    EXPECT_EQ(WhyNotARename(kFile, *FindSection(index, "SECOND"), "SECOND"), std::nullopt);
    EXPECT_EQ(WhyNotARename(kFile, *FindSection(index, "SECOND"), "MAIN"), "is taken by a section of the file");
    EXPECT_EQ(WhyNotARename(kFile, *FindSection(index, "MAIN", 1), "MAIN"), "is taken by a section of the file")
        << "the name is the first MAIN's";
    EXPECT_EQ(WhyNotARename(kFile, *FindSection(index, "SECOND"), "NINECHARS"), "has more than 8 characters");
}

TEST(SectionEdits, RenameAndDeleteKeepEveryOtherByte) {
    const MenuFileIndex index = IndexMenuFile(kFile);
    const MenuSection* second = FindSection(index, "SECOND");
    ASSERT_NE(second, nullptr);
    // Just the name within the header line changes. The shorter name moves the rest up by three
    // bytes, and the body keeps its bare LF.
    EXPECT_EQ(RenamedSection(kFile, *second, "TWO"),
              "Before the first header\r\n"
              "@#MAIN\r\n`4Hello\r\n"
              "@#TWO\r\nsecond body\n"
              "@#MAIN\r\nanother main\r\n"
              "@#\x1A"
              "Edited\r\n@#BEHIND\r\nstill served by other readers\r\n");
    // The cut runs from the section's header up to the next one. The earlier rename returned a new
    // string, so the index still fits kFile.
    EXPECT_EQ(WithoutSection(kFile, *second),
              "Before the first header\r\n"
              "@#MAIN\r\n`4Hello\r\n"
              "@#MAIN\r\nanother main\r\n"
              "@#\x1A"
              "Edited\r\n@#BEHIND\r\nstill served by other readers\r\n");
    // Occurrences count from 0, so 1 is the second MAIN. The trailer follows it directly and must
    // not be cut along with it.
    const MenuSection* laterMain = FindSection(index, "MAIN", 1);
    ASSERT_NE(laterMain, nullptr);
    EXPECT_EQ(WithoutSection(kFile, *laterMain),
              "Before the first header\r\n"
              "@#MAIN\r\n`4Hello\r\n"
              "@#Second\r\nsecond body\n"
              "@#\x1A"
              "Edited\r\n@#BEHIND\r\nstill served by other readers\r\n");
}

}  // namespace
