#include "drawer/SaveDialog.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/ChangedFileBox.h"
#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/core/NumberText.h"
#include "drawer/BottomQuestion.h"

namespace {

// Nothing on Esc. The second code of an extended key counts as a character
// too, so F7 (0x41) answers "A".
std::optional<SaveFormat> AskFormat(int screenRows) {
    ShowQuestion(screenRows, "Save With (L)ORD Colour Codes, Or In (A)NSI: ");
    for (;;) {
        switch (ReadPcKey().code) {
            case kKeyEnter:
            case 'L':
            case 'l':
                return SaveFormat::ColourCodes;
            case 'A':
            case 'a':
                return SaveFormat::Ansi;
            case kKeyEsc:
                return std::nullopt;
            default:
                break;
        }
    }
}

int AskLastLine(int screenRows) {
    ShowQuestion(screenRows, "Save From Line 1 To Line: ");
    std::string text = NumberText(screenRows - 1);
    Screen::InputField(text, ' ', '\xB1', 3, 15, 1, 9);
    return NumberValue(text);
}

}  // namespace

void SaveMenu(const MenuFilePaths& files, const MenuEntry& menu, const MenuCanvas& canvas, int screenRows,
              std::vector<uint8_t>& read) {
    if (menu.Name.empty()) return;
    const std::optional<SaveFormat> format = AskFormat(screenRows);
    if (!format) return;
    const int lastLine = AskLastLine(screenRows);
    if (MayWriteOver(files.Of(menu.EntrySource), read, MenuFileName(menu)))
        read = WriteMenuSection(files, menu, *format, canvas, lastLine);
    Screen::SetCursorShape(6, 7);
}
