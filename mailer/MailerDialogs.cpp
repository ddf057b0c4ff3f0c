/*
 * Draws the mailer's boxes and waits for the sysop. KeyHelp and EnterAmount cover the composer, so
 * they save the display in kDialogSlot, restore it and then read the page back from it;
 * NoOneToWriteTo saves nothing and leaves its box on the screen.
 */
#include "mailer/MailerDialogs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "formats/mail/GiftCodes.h"
#include "mailer/RenderLine.h"
#include "text/NumberText.h"
#include "widgets/NumberInput.h"

namespace {

std::vector<std::string> HelpLines() {
    std::vector<std::string> lines = {"`%Enter : `0Edit the line that the cursor is on"};
    for (const GiftCode& code : GiftCodes())
        lines.push_back(std::string("`%Alt-") + code.altLetter + " : `0" + std::string(code.help));
    lines.push_back("`%Esc   : `0Exit Mailer without saving");
    lines.push_back("`%Ctrl-Z: `0Exit Mailer, but save the message first");
    return lines;
}

}  // namespace

void NoOneToWriteTo(std::string_view reason) {
    // The box goes over what the display shows now, so the page has to start as a copy of it.
    PageFromDisplay();
    Screen::SetColors(13, 5);
    FramedBox(18, 9, 62, 15);
    Screen::SetColors(15, 5);
    PageWriteCentred(40, 10, "Now, just who do you think you're sending");
    PageWriteCentred(40, 11, "mail to if there isn't anyone playing!!");
    PageWriteCentred(40, 12, reason);
    PageWriteCentred(40, 14, "Press any key to return");
    PageShow();
    ReadPcKey();
}

void KeyHelp() {
    Screen::SaveScreen(kDialogSlot);
    Screen::ShowCursor(false);
    Screen::SetColors(10, 2);
    FramedBox(1, 4, 80, 20, " Key Help ");
    int row = 5;
    // The box has rows 5 to 19 inside, 15 in all. Three lines are fixed, so 12 gift codes fit.
    for (const std::string& line : HelpLines()) RenderLine(5, row++, line);
    PageShow();
    ReadPcKey();
    Screen::RestoreScreen(kDialogSlot);
    Screen::ShowCursor(true);
    PageFromDisplay();
}

std::string EnterAmount(int32_t low, int32_t high) {
    Screen::SaveScreen(kDialogSlot);
    Screen::SetColors(13, 5);
    FramedBox(30, 10, 50, 14, " Enter Amount ");
    PageShow();
    MoveCursor(35, 12);
    std::string text = "0";
    // The typed widths of the gift table, 5 and 10, would cut -32000 to -3200.
    Screen::InputField(text, ' ', ' ', NumberRoom(low, high), 15, 5, 13, {.numberOnly = true});
    // A number out of range moves to the nearer bound: for 1 to 100, 250 becomes 100 and an
    // untouched 0 becomes 1.
    const int32_t amount = std::clamp(NumberValue(text), low, high);
    Screen::RestoreScreen(kDialogSlot);
    PageFromDisplay();
    return NumberText(amount);
}
