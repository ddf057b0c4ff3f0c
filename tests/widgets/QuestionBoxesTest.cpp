// Enter at the tools' boxes. Where a box asks yes or no, Enter answers no;
// where every answer does something that cannot be taken back (writing over
// another program's file or losing the edits, applying kept edits or
// discarding them, leaving unsaved), Enter is no answer at all.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "console/KeyCodes.h"
#include "console/core/ProgramEnd.h"
#include "saving/UnsavedEdits.h"
#include "tests/support/HeadlessConsole.h"
#include "tests/support/TestDirectory.h"
#include "widgets/ChangedFileBox.h"
#include "widgets/RecoveryBox.h"
#include "widgets/SaveFailedBox.h"

namespace {

class QuestionBoxes : public HeadlessConsole {};

TEST_F(QuestionBoxes, EnterIsNoAnswerWhereEveryAnswerCannotBeTakenBack) {
    const RunTimeError full(101, "PLAYER.DAT: write failed", ENOSPC);
    const struct {
        const char* name;
        std::function<int()> ask;
        uint8_t then;  // typed after Enter: its answer is the one given
        int answer;
    } cases[] = {
        {"File Changed", [] { return static_cast<int>(AskAboutChangedFile("PLAYER.DAT")); }, 'b',
         static_cast<int>(ChangedFileChoice::BackToTool)},
        {"Edits Kept", [] { return static_cast<int>(OfferKeptEdits("PLAYER.DAT")); }, 'd', 0},
        {"Not Saved", [&] { return static_cast<int>(AskRetrySave("PLAYER.DAT", full)); }, 'l', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart({});
        host.AddKey(kKeyEnter);
        host.AddKey(c.then);
        EXPECT_EQ(c.ask(), c.answer);
        EXPECT_EQ(host.ScriptLeft(), 0u) << "Enter was taken as an answer";
    }
}

// Closing the window with edits not saved: Enter is N, back to the edits,
// which stay held and are kept nowhere yet.
TEST_F(QuestionBoxes, EnterAtTheCloseQuestionGoesBackToTheEdits) {
    TestDirectory editor;
    editor.Enter();
    PendingEdits::Hold(editor.AsStateFolder(), {"PLAYER.DAT", {1}, {2}});
    host.AddKey(kKeyEnter);
    EXPECT_NO_THROW(CloseWindowAsked());
    EXPECT_EQ(host.ScriptLeft(), 0u);
    EXPECT_TRUE(PendingEdits::Any());
    EXPECT_TRUE(editor.Names().empty()) << "no recovery file written";
    PendingEdits::Drop();
}

}  // namespace
