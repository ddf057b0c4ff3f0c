/*
 * Runs a one-line editor at the cursor. Each pass of the loop draws the field, waits for a key and
 * hands it to the Field method that changes the text or the cursor's index; Enter and Esc end the
 * loop. A key of 0 announces an extended code, so its second half is read at once. The methods
 * share the edited flag, which decides whether a typed character replaces the old value or joins
 * it.
 */
#include "console/InputField.h"

#include <algorithm>
#include <string>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"

namespace {

// InputField fills the members up to numberOnly by position, so their order must match its
// initializer. The editing methods keep index between 0 and Length().
struct Field {
    std::string& text;
    char maskChar, fillChar;
    int maxLen, textColour, background, fillColour;
    int x0, y0;
    int shown;  // cells on screen
    bool numberOnly;
    int first = 0;  // the text's index in the first cell
    int index = 0;
    bool insert = true;
    bool edited = false;

    int Length() const { return static_cast<int>(text.size()); }

    void PlaceCursor() const {
        MoveCursor(x0 + index - first, y0);
        if (insert) {
            Screen::SetCursorShape(7, 7);
        } else {
            Screen::SetCursorShape(1, 7);
        }
    }

    void Scroll() {
        // A field with room for its whole text keeps the cursor just past a full text.
        if (shown >= maxLen) return;
        if (index < first) first = index;
        // With 10 cells shown and first at 0, an index of 10 moves first to 1, which puts the
        // cursor in the last cell.
        if (index >= first + shown) first = index - shown + 1;
    }

    void Draw() {
        Scroll();
        const std::string visible =
            text.substr(static_cast<size_t>(std::min(first, Length())), static_cast<size_t>(shown));
        const int length = static_cast<int>(visible.size());
        Screen::ShowCursor(false);
        Screen::SetColors(textColour, background);
        // A mask of ' ' means no mask; any other character is drawn once for each visible one.
        Screen::WriteAt(x0, y0, maskChar == ' ' ? visible : RepeatChar(length, maskChar));
        Screen::SetColors(fillColour, background);
        // Scrolled to the end of a full text, the cell past it is the cursor's: filled, not left as it was.
        const int cells = shown < maxLen ? shown : maxLen;
        // The fill also covers cells that a deletion has just emptied: 4 visible characters in a
        // field of 10 cells leave 6 to fill.
        Screen::WriteAt(x0 + length, y0, RepeatChar(cells - length, fillChar));
        PlaceCursor();
    }

    // Even a cursor move or an unknown code sets edited, so the next typed character joins the old
    // value instead of replacing it.
    void Extended(uint8_t code) {
        edited = true;
        switch (code) {
            case kScanIns:
                insert = !insert;
                break;
            case kScanRight:
                if (index < Length()) ++index;
                break;
            case kScanLeft:
                if (index > 0) --index;
                break;
            case kScanEnd:
                index = Length();
                break;
            case kScanHome:
                index = 0;
                break;
            case kScanDel:
                if (index < Length()) text.erase(static_cast<size_t>(index), 1);
                break;
            default:
                break;
        }
    }

    // At index 0 nothing is deleted and edited stays as it was, so in a fresh field the next typed
    // character still replaces the old value.
    void Backspace() {
        if (index == 0) return;
        --index;
        text.erase(static_cast<size_t>(index), 1);
        edited = true;
    }

    void Type(char ch) {
        // A number field refuses a key before it could clear the old value.
        if (numberOnly && !(ch == '-' || (ch >= '0' && ch <= '9'))) return;
        // The first character typed replaces the old value.
        if (!edited) {
            text.clear();
            index = 0;
            edited = true;
        }
        if (Length() >= maxLen || index >= maxLen) return;
        // Overwriting at the end of the text finds no character to replace, so it inserts as well.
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

bool InputField(std::string& text, char maskChar, char fillChar, int maxLen, int textColour, int background,
                int fillColour, FieldOptions options) {
    // Field edits the caller's string through a reference, so Esc needs this copy to undo the
    // edit.
    const std::string original = text;
    Field field{text,
                maskChar,
                fillChar,
                maxLen,
                textColour,
                background,
                fillColour,
                CursorColumn(),
                CursorRow(),
                options.shownCells > 0 ? options.shownCells : maxLen,
                options.numberOnly};
    // Setting edited beforehand keeps the first typed character from clearing the text.
    if (options.goOn) {
        field.index = field.Length();
        field.edited = true;
    }
    SetCursorShape(7, 7);
    bool accepted = false;
    for (;;) {
        field.Draw();
        uint8_t key = NextKey();
        if (key == kKeyEsc) {
            text = original;
            break;
        }
        if (key == kKeyEnter) {
            accepted = true;
            break;
        }
        if (key == kKeyBackspace) {
            field.Backspace();
        } else if (key == 0) {
            field.Extended(NextKey());
        } else {
            field.Type(static_cast<char>(key));
        }
    }
    ShowCursor(false);
    return accepted;
}

bool InputField(std::string& text, char maskChar, char fillChar, int maxLen, int textColour, int background,
                int fillColour, int shownCells) {
    return InputField(text, maskChar, fillChar, maxLen, textColour, background, fillColour,
                      FieldOptions{.shownCells = shownCells});
}

}  // namespace Screen
