/*
 * Asks about edits that are not saved, at two moments. OfferKeptEdits shows what was kept and
 * returns the choice; CloseWindowAsked either leaves by throwing CtrlBreak or puts the screen back
 * and returns to its caller. Both read their answer through AnswerOf, which ignores keys that are
 * no answer.
 */
#include "widgets/RecoveryBox.h"

#include <algorithm>
#include <string>
#include <utility>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/core/ProgramEnd.h"
#include "saving/UnsavedEdits.h"

namespace {

// The slot the close question keeps the screen in.
constexpr int kQuestionSlot = 3;

// onEnter, when given, is what Enter answers.
char AnswerOf(std::string_view keys, char onEnter = 0) {
    // The keys must be capitals: each is compared as it is and as its small letter, and the
    // capital is returned for both. So 'a' answers 'A'.
    for (;;) {
        const PcKey key = ReadPcKey();
        if (key.extended) continue;
        if (key.code == kKeyEnter && onEnter != 0) return onEnter;
        for (char k : keys)
            if (key.code == static_cast<uint8_t>(k) || key.code == static_cast<uint8_t>(k + 'a' - 'A')) return k;
    }
}

}  // namespace

bool OfferKeptEdits(const KeptEditsOffer& offer) {
    constexpr size_t kWidth = 56;
    const std::string apply = "A  " + offer.apply, discard = "D  " + offer.discard;
    // The two answers start in one column.
    const size_t answers = std::min(kWidth, std::max(apply.size(), discard.size()));
    // The frame leaves 58 columns inside, so texts cut to 56 keep a blank at each side. Nothing
    // here puts the old screen back afterwards.
    PageFromDisplay();
    Screen::SetColors(15, 1);
    FramedBox(11, 9, 70, 16, " Edits Kept ");
    PageWriteCentred(40, 10, offer.what.substr(0, kWidth));
    PageWriteCentred(40, 11, offer.kept.substr(0, kWidth));
    Screen::SetColors(14, 1);
    for (const auto& [row, line] : {std::pair{13, apply}, std::pair{14, discard}}) {
        std::string shown = line.substr(0, answers);
        // Both answers are padded to one length; centred on their own, a shorter one would start
        // further right.
        shown.resize(answers, ' ');
        PageWriteCentred(40, row, shown);
    }
    PageShow();
    return AnswerOf("AD") == 'A';
}

KeptEditsOffer KeptFileOffer(std::string_view file) {
    return {"Edits of " + std::string(file) + " that were not saved", "were kept when the program was ended.",
            "Apply them (merged with the file as it is now)", "Discard them"};
}

bool OfferKeptEdits(std::string_view file) { return OfferKeptEdits(KeptFileOffer(file)); }

void CloseWindowAsked() {
    // With nothing pending there is no question to ask, and the exception leaves at once.
    if (!PendingEdits::Any()) throw CtrlBreak{};
    // The screen is saved before the box covers it, so that answering No can bring it back.
    Screen::SaveScreen(kQuestionSlot);
    PageFromDisplay();
    Screen::SetColors(15, 4);
    FramedBox(13, 9, 68, 15, " Close The Window? ");
    PageWriteCentred(40, 10, "Your edits are not saved. They are kept for");
    PageWriteCentred(40, 11, "the next start, which offers them back.");
    Screen::SetColors(14, 4);
    PageWriteCentred(40, 13, "Y  Close     N  Go back to the edits");
    PageShow();
    // Enter is No, as at every yes/no question of the tools.
    if (AnswerOf("YN", 'N') == 'Y') {
        // The edits must be written out before the throw, since nothing after it in this function
        // runs.
        PendingEdits::WriteOut();
        throw CtrlBreak{};
    }
    Screen::RestoreScreen(kQuestionSlot);
}
