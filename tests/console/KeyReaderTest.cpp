#include "console/KeyReader.h"

#include "console/KeyCodes.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using KeyReader = HeadlessConsole;

TEST_F(KeyReader, ExtendedKeyComesAsZeroThenItsCode) {
    host.AddExtended(kScanF1);
    host.AddKey('q');
    EXPECT_EQ(NextKey(), 0);
    EXPECT_EQ(host.ScriptLeft(), 1u);
    EXPECT_TRUE(KeyWaiting());  // the second half is still to be read
    EXPECT_EQ(NextKey(), kScanF1);
    EXPECT_EQ(NextKey(), 'q');
}

TEST_F(KeyReader, AltUpGivesTheExtraCodeButCtrlAltUpDoesNot) {
    host.AddEvent({Key::Up, kAlt});
    host.AddEvent({Key::Up, kAlt | kCtrl});
    EXPECT_EQ(NextKey(), 0);
    EXPECT_EQ(NextKey(), 152);
    EXPECT_EQ(NextKey(), 0);
    EXPECT_NE(NextKey(), 152);
}

TEST_F(KeyReader, AWholeKeySaysWhetherShiftWasHeld) {
    // Shift with an arrow has the arrow's own codes, as on the PC.
    host.AddEvent({Key::Right, kShift});
    host.AddEvent({Key::Right, 0});
    host.AddEvent({Key::Char, kShift, 'A'});
    host.AddKey('b');  // a code of its own, as a script gives it: no Shift
    const struct {
        uint8_t code;
        bool extended, shifted;
    } expected[] = {{kScanRight, true, true}, {kScanRight, true, false}, {'A', false, true}, {'b', false, false}};
    for (const auto& e : expected) {
        const PcKey key = ReadPcKey();
        EXPECT_EQ(key.code, e.code);
        EXPECT_EQ(key.extended, e.extended);
        EXPECT_EQ(key.shifted, e.shifted) << static_cast<int>(e.code);
    }
}

TEST_F(KeyReader, LookingAtTheUserEntersScreenModeAndPresents) {
    host.AddKey('x');
    EXPECT_FALSE(host.InScreenMode());
    EXPECT_TRUE(KeyWaiting());
    EXPECT_TRUE(host.InScreenMode());
    EXPECT_EQ(host.Presents(), 1);
    EXPECT_TRUE(KeyWaiting());  // already in the buffer: no further look
    EXPECT_EQ(host.Presents(), 1);
    EXPECT_EQ(NextKey(), 'x');
}

TEST_F(KeyReader, AskingBeyondTheScriptFailsInsteadOfWaiting) {
    host.AddKey('a');
    EXPECT_EQ(NextKey(), 'a');
    EXPECT_THROW(NextKey(), ScriptExhausted);
    EXPECT_THROW(KeyWaiting(), ScriptExhausted);
}

}  // namespace
