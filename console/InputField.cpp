#include "console/InputField.h"

#include <string>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"

namespace {

struct Field {
    std::string& text;
    char maskChar, fillChar;
    int maxLen, textColour, background, fillColour;
    int x0, y0;
    int index = 0;
    bool insert = true;
    bool edited = false;

    int Length() const { return static_cast<int>(text.size()); }

    void PlaceCursor() const {
        MoveCursor(x0 + index, y0);
        if (insert) {
            Screen::SetCursorShape(7, 7);
        } else {
            Screen::SetCursorShape(1, 7);
        }
    }

    void Draw() const {
        Screen::ShowCursor(false);
        Screen::SetColors(textColour, background);
        Screen::WriteAt(x0, y0, maskChar == ' ' ? text : RepeatChar(Length(), maskChar));
        Screen::SetColors(fillColour, background);
        Screen::WriteAt(x0 + Length(), y0, RepeatChar(maxLen - Length(), fillChar));
        PlaceCursor();
    }

    void Extended(uint8_t code) {
        edited = true;
        switch (code) {
            case kScanIns: insert = !insert; break;
            case kScanRight: if (index < Length()) ++index; break;
            case kScanLeft: if (index > 0) --index; break;
            case kScanEnd: index = Length(); break;
            case kScanHome: index = 0; break;
            case kScanDel: if (index < Length()) text.erase(static_cast<size_t>(index), 1); break;
            default: break;
        }
    }

    void Backspace() {
        if (index == 0) return;
        --index;
        text.erase(static_cast<size_t>(index), 1);
        edited = true;
    }

    void Type(char ch) {
        // The first character typed replaces the old value.
        if (!edited) {
            text.clear();
            index = 0;
            edited = true;
        }
        if (Length() >= maxLen || index >= maxLen) return;
        if (insert || index == Length()) {
            text.insert(static_cast<size_t>(index), 1, ch);
        } else {
            text[static_cast<size_t>(index)] = ch;
        }
        ++index;
    }
};

}  // namespace

namespace Screen {

void InputField(std::string& text, char maskChar, char fillChar, int maxLen, int textColour,
                int background, int fillColour) {
    const std::string original = text;
    Field field{text, maskChar, fillChar, maxLen, textColour, background, fillColour,
                CursorColumn(), CursorRow()};
    SetCursorShape(7, 7);
    for (;;) {
        field.Draw();
        uint8_t key = NextKey();
        if (key == kKeyEsc) {
            text = original;
            break;
        }
        if (key == kKeyEnter) break;
        if (key == kKeyBackspace) {
            field.Backspace();
        } else if (key == 0) {
            field.Extended(NextKey());
        } else {
            field.Type(static_cast<char>(key));
        }
    }
    ShowCursor(false);
}

}  // namespace Screen
