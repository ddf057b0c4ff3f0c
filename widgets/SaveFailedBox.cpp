/*
 * Shows why a save failed and waits until the sysop picks R or L; the caller does the retrying or
 * leaving.
 */
#include "widgets/SaveFailedBox.h"

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "files/FileReason.h"

bool AskRetrySave(std::string_view name, const RunTimeError& error, std::string_view leave) {
    PageFromDisplay();
    Screen::SetColors(15, 4);
    FramedBox(11, 9, 70, 17, " Not Saved ");
    PageWriteCentred(40, 10, std::string(name) + " could not be saved:");
    PageWriteCentred(40, 11, PlainFileReason(error) + ".");
    PageWriteCentred(40, 12, "The file on disk was not changed.");
    Screen::SetColors(14, 4);
    PageWriteCentred(40, 14, "R  Try again (free some space first)");
    PageWriteCentred(40, 15, "L  " + std::string(leave));
    PageShow();
    // Enter and Esc are no answer here: only L gives up the edits, and only R asks for another
    // try.
    for (;;) {
        const PcKey key = ReadPcKey();
        if (key.extended) continue;
        if (key.code == 'R' || key.code == 'r') return true;
        if (key.code == 'L' || key.code == 'l') return false;
    }
}
