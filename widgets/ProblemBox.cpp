#include "widgets/ProblemBox.h"

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"

void ProblemBox(std::string_view line1, std::string_view line2) {
    PageFromDisplay();
    Screen::SetColors(13, 5);
    FramedBox(15, 10, 64, 15, " A Little Problem ");
    Screen::SetColors(15, 5);
    PageWriteCentred(40, 11, line1);
    PageWriteCentred(40, 12, line2);
    Screen::SetColors(7, 5);
    PageWriteCentred(40, 14, "Press Any Key To Return");
    PageShow();
    ReadPcKey();
}
