/*
 * Draws a box over the bottom three rows and waits there for a letter, a line of text or just a
 * key. Nothing here puts back what the box covers.
 */
#include "drawer/BottomQuestion.h"

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"

void ShowQuestion(int screenRows, std::string_view question) {
    Screen::ShowCursor(false);
    Screen::SetColors(9, 1);
    Screen::Box(1, screenRows - 2, 80, screenRows, 1);
    Screen::SetColors(15, 1);
    MoveCursor(3, screenRows - 1);
    PutText(question.substr(0, 76));
}

namespace {

char Capital(uint8_t code) { return static_cast<char>(code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code); }

}  // namespace

// Esc gives 0 and Enter the first of letters, so their order sets the default. They must be
// capitals, as keys are raised before the search, and not empty.
char AskLetter(int screenRows, std::string_view question, std::string_view letters) {
    ShowQuestion(screenRows, question);
    for (;;) {
        const PcKey key = ReadPcKey();
        if (key.extended) continue;
        if (key.code == kKeyEsc) return 0;
        if (key.code == kKeyEnter) return letters.front();
        const char letter = Capital(key.code);
        if (letters.find(letter) != std::string_view::npos) return letter;
    }
}

// N comes first, so Enter means no; the 0 from Esc does too.
bool AskYesNo(int screenRows, std::string_view question) { return AskLetter(screenRows, question, "NY") == 'Y'; }

std::string AskText(int screenRows, std::string_view question, std::string text, int maxLength) {
    ShowQuestion(screenRows, question);
    // A question of 10 characters fills columns 3 to 12 and leaves 67 cells, 13 to 79, just inside
    // the border.
    const int room = 77 - static_cast<int>(std::min<size_t>(question.size(), 76));
    Screen::InputField(text, ' ', '\xB1', maxLength, 15, 1, 9, std::min(maxLength, room));
    return text;
}

void Tell(int screenRows, std::string_view message) {
    ShowQuestion(screenRows, message);
    ReadPcKey();
}
