/*
 * Lets the sysop write a message to one player and append it to that player's mail file. Init must
 * come first: it loads the names and sets ready, without which Run returns at once. Run has a
 * recipient chosen, then repeats draw, one key and hold until the Composer is done, and Done
 * clears the shared state. ActOnComposerKey moves the cursor line itself; gifts, editing, saving
 * and the rest come back as commands for the Composer to carry out.
 */
#include "mailer/Mailer.h"

#include <optional>
#include <string>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "files/LordDirectory.h"
#include "formats/mail/GiftCodes.h"
#include "formats/mail/MailFile.h"
#include "formats/players/PlayerFile.h"
#include "mailer/ChoosePlayer.h"
#include "mailer/ComposerKeys.h"
#include "mailer/KeptMessage.h"
#include "mailer/MailerDialogs.h"
#include "mailer/RenderLine.h"
#include "widgets/SaveCheck.h"
#include "widgets/ScreenSave.h"

namespace {

constexpr std::string_view kStatusLine =
    " `%VEX Mailer V1.5 `0\xB3 `%F1 `0- `%Help `0\xB3 `%Ctrl-Z `0- `%Save `0\xB3 `%Esc `0- "
    "`%No Save `0\xB3 `%Enter `0-`% Edit `0\xB3";

// Everything the mailer keeps from Init to Done.
struct MailerState {
    NameList names;
    // True only when the list holds at least one name, which ChoosePlayer needs.
    bool ready = false;
    int rows = 25;
};
MailerState mailer;

// The recipient's mail file can take a message; otherwise a box says why.
bool MailWritable(int recipient) {
    const std::string name = MailFileName(recipient - 1);
    return SaveableOrExplain(LordFile(name), name);
}

// One message being written.
struct Composer {
    MessageLines lines;
    int recipient = 1;  // an entry of the name list
    int current = 1;    // the line the cursor is on
    bool done = false;

    int Row(int line) const { return mailer.rows / 2 - 5 + line; }
    std::string& Current() { return lines[static_cast<size_t>(current - 1)]; }

    void Draw() const {
        const int rows = mailer.rows;
        const int middle = rows / 2;
        Screen::ShowCursor(false);
        Screen::SetColors(7, 1);
        PageFill(1, 1, 80, 4, ' ');
        Screen::SetColors(9, 0);
        PageWrite(1, 5, RepeatChar(80, '\xDF'));
        Screen::SetColors(15, 1);
        PageWrite(3, 2, "To   : ");
        PageWrite(3, 3, "From : ");
        Screen::SetColors(7, 1);
        RenderLine(10, 2, mailer.names.names[static_cast<size_t>(recipient - 1)]);
        RenderLine(10, 3, "`7Sysop");
        Screen::SetColors(10, 2);
        PageClearRow(rows);
        RenderLine(1, rows, kStatusLine);
        Screen::SetColors(1, 0);
        // The pattern covers the whole middle of the page, so the frame and the blank writing area
        // have to be drawn after it.
        PageFill(1, 6, 80, rows - 1, '\xB1');
        Screen::SetColors(9, 1);
        FramedBox(1, middle - 5, 80, middle + 11);
        Screen::SetColors(2, 0);
        PageFill(3, middle - 4, 78, middle + 10, ' ');
        for (int line = 1; line <= kMessageLines; ++line) {
            // Set again for each line, so that it starts in the same colour whatever codes the
            // line above holds.
            Screen::SetColors(2, 0);
            RenderLine(3, Row(line), lines[static_cast<size_t>(line - 1)]);
        }
        PageShow();
        Screen::ShowCursor(true);
        MoveCursor(3, Row(current));
    }

    // A gift line is typed anew from an empty field; leaving that empty keeps the gift.
    void EditCurrent() {
        const bool gift = IsGiftLine(Current());
        std::string text = gift ? std::string() : Current();
        MoveCursor(3, Row(current));
        Screen::InputField(text, ' ', ' ', kMessageLineLength, 10, 0, 10);
        // An ordinary line may be emptied this way; only a gift line ignores an empty answer.
        if (!text.empty() || !gift) Current() = text;
    }

    // The gift takes the whole current line and replaces any text there. A code whose amountWidth
    // is 0 is just the backtick and the selector; for the others the amount follows directly, as
    // in the selector and then 500.
    void MakeGift(const GiftCode& code) {
        std::string line = std::string("`") + code.selector;
        if (code.amountWidth > 0) line += EnterAmount(code.low, code.high);
        Current() = line;
    }

    // Esc in the list keeps the recipient; another player starts a new message.
    void ChangeRecipient() {
        Screen::SaveScreen(kDialogSlot);
        Screen::ShowCursor(false);
        const std::optional<int> chosen = ChoosePlayer(mailer.names.names);
        // The same player again, or one whose mail file cannot take a message, leaves both
        // recipient and text as they were. The text is cleared only on a real change.
        if (chosen && *chosen != recipient && MailWritable(*chosen)) {
            recipient = *chosen;
            lines = {};
        }
        current = 1;
        Screen::ShowCursor(true);
        Screen::RestoreScreen(kDialogSlot);
        // The off-screen page still holds the player list here, so it is taken anew from the
        // restored display.
        PageFromDisplay();
    }

    void ActOnKey() {
        using Kind = ComposerCommand::Kind;
        // current is passed by reference: a key that only moves the cursor has done its work in
        // this call and comes back as None.
        const ComposerCommand command = ActOnComposerKey(current, ReadPcKey());
        switch (command.kind) {
            case Kind::Gift:
                MakeGift(*command.gift);
                break;
            case Kind::Help:
                KeyHelp();
                break;
            case Kind::Recipient:
                ChangeRecipient();
                break;
            case Kind::Edit:
                EditCurrent();
                break;
            case Kind::Save:
                // A failed append keeps the message on screen.
                done = SaveOrLeave(
                    MailFileName(recipient - 1), [this] { SaveMessage(recipient - 1, lines); },
                    "Back to the message: it was not sent");
                break;
            case Kind::Leave:
                done = true;
                break;
            case Kind::None:
                break;
        }
    }
};

}  // namespace

void Mailer::Init() {
    // Starting from the defaults keeps ready false on both failing paths below, even after an
    // earlier run.
    mailer = {};
    mailer.names = LoadNameList(LordFile(kPlayerFileName));
    if (!mailer.names.present) {
        NoOneToWriteTo("(PLAYER.DAT doesn't exist)");
    } else if (mailer.names.names.empty()) {
        NoOneToWriteTo("(PLAYER.DAT holds no players)");
    } else {
        mailer.ready = true;
        mailer.rows = Screen::Rows();
    }
}

void Mailer::Run() {
    if (!mailer.ready) return;
    SetTextWindow(1, 1, 80, mailer.rows);
    Composer composer;
    const std::optional<int> chosen = ChoosePlayer(mailer.names.names);
    // Leaving here skips the loop, so nothing has been held and nothing needs dropping.
    if (!chosen || !MailWritable(*chosen)) return;
    composer.recipient = *chosen;
    Screen::SetColor(7);
    ClearTextWindow();
    PageFromDisplay();
    while (!composer.done) {
        composer.Draw();
        composer.ActOnKey();
        // Held after each key, with the recipient of that moment, so a change of player is kept as
        // well. The key that ends the message skips this, since the held copy is dropped right
        // after the loop.
        if (!composer.done) HoldMessage(state_, mailer.names.names, composer.recipient, composer.lines);
    }
    // Sent, or left unsent on purpose.
    PendingEdits::Drop();
}

void Mailer::Done() {
    // Lets go of the names and sets ready back to false, so another Run needs a new Init.
    mailer = {};
    Screen::ShowCursor(false);
}
