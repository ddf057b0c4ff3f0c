/*
 * Draws a box over the current display and waits for the letter that decides what becomes of
 * unsaved edits. Both boxes share one key loop, which returns only for a letter it was given. The
 * program is ended by throwing CtrlBreak, which RunProgram turns into exit code 255, so the close
 * question returns to its caller only on N.
 */
#include "console/RecoveryBox.h"

#include <string>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/core/ProgramEnd.h"
#include "files/UnsavedEdits.h"

namespace {

// The slot the close question keeps the screen in.
constexpr int kQuestionSlot = 3;

// keys must hold capitals: adding 32 gives the small letter, so 'd' (100) matches 'D' (68) and the
// capital is returned.
char AnswerOf(std::string_view keys) {
    for (;;) {
        const PcKey key = ReadPcKey();
        if (key.extended) continue;
        for (char k : keys)
            if (key.code == static_cast<uint8_t>(k) || key.code == static_cast<uint8_t>(k + 'a' - 'A')) return k;
    }
}

}  // namespace

bool OfferKeptEdits(std::string_view file) {
    PageFromDisplay();
    Screen::SetColors(15, 1);
    FramedBox(11, 9, 70, 16, " Edits Kept ");
    PageWriteCentred(40, 10, "Edits of " + std::string(file) + " that were not saved");
    PageWriteCentred(40, 11, "were kept when the program was ended.");
    Screen::SetColors(14, 1);
    PageWriteCentred(40, 13, "A  Apply them (merged with the file as it is now)");
    PageWriteCentred(40, 14, "D  Discard them                                  ");
    PageShow();
    return AnswerOf("AD") == 'A';
}

void CloseWindowAsked() {
    if (!PendingEdits::Any()) throw CtrlBreak{};
    Screen::SaveScreen(kQuestionSlot);
    PageFromDisplay();
    Screen::SetColors(15, 4);
    FramedBox(13, 9, 68, 15, " Close The Window? ");
    PageWriteCentred(40, 10, "Your edits are not saved. They are kept for");
    PageWriteCentred(40, 11, "the next start, which offers them back.");
    Screen::SetColors(14, 4);
    PageWriteCentred(40, 13, "Y  Close     N  Go back to the edits");
    PageShow();
    if (AnswerOf("YN") == 'Y') {
        // Must come before the throw, which leaves the function at once.
        PendingEdits::WriteOut();
        throw CtrlBreak{};
    }
    Screen::RestoreScreen(kQuestionSlot);
}
