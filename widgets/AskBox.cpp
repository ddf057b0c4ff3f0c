/*
 * Draws small boxes over the current screen and waits there for a typed line or for a key. Both
 * functions hold a KeptPage until they return and get their first inner row from DrawBox.
 */
#include "widgets/AskBox.h"

#include "console/InputField.h"
#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"

namespace {

constexpr int kLeft = 15, kRight = 65, kText = kLeft + 2;

// A box of inner rows centred on the screen; returns its first inner row.
int DrawBox(std::string_view title, int inner) {
    // On 25 rows with one inner row, top is (25 - 1) / 2 = 12: the frame takes rows 12 and 14, the
    // text row 13.
    const int top = (Screen::Rows() - inner) / 2;
    PageFromDisplay();
    Screen::SetColors(13, 5);
    FramedBox(kLeft, top, kRight, top + inner + 1, title);
    Screen::SetColors(15, 5);
    return top + 1;
}

}  // namespace

std::optional<std::string> AskInBox(std::string_view title, std::string_view prompt, std::string initial, int room) {
    const KeptPage kept;
    const int row = DrawBox(title, 1);
    PageWrite(kText, row, prompt);
    PageShow();
    MoveCursor(kText + static_cast<int>(prompt.size()), row);
    const bool accepted = Screen::InputField(initial, ' ', '\xB1', room, 15, 5, 13);
    Screen::ShowCursor(false);
    if (!accepted) return std::nullopt;
    return initial;
}

void TellInBox(std::string_view title, const std::vector<std::string>& lines) {
    const KeptPage kept;
    // Two rows more than the lines: a blank one and the key prompt. With three lines the box has
    // five inner rows and the prompt is on the fifth.
    int row = DrawBox(title, static_cast<int>(lines.size()) + 2);
    for (const std::string& line : lines) PageWrite(kText, row++, line);
    Screen::SetColors(7, 5);
    PageWriteCentred((kLeft + kRight) / 2, row + 1, "Press Any Key To Return");
    PageShow();
    ReadPcKey();
}
