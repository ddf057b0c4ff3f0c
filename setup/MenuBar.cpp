/*
 * Keeps the menus and the cursor in file-level state, draws them into the page and turns keys into
 * a choice. InitMenus empties the state, AddMenu and AddMenuItem fill it, and ChooseMenuItem then
 * draws, shows and reads keys until ApplyMenuBarKey reports a choice. The cursor outlives that
 * call, so the next one reopens the same menu on the same item.
 */
#include "setup/MenuBar.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"

namespace {

constexpr char kDesktop = '\xB1';
constexpr char kNoHotLetter = '\xC0';  // an item that draws a tree line has no hot letter

struct Menu {
    std::string title;
    std::array<std::string, kMaxMenuItems> items;
    int itemCount = 0;
    int column = 0;
};

std::array<Menu, kMaxMenus> menus;
int menuCount = 0;
MenuBarCursor cursor;
int lastRow = 25;

// Steps past either end come round to the other: with 2 items, 0 becomes 2 and 3 becomes 1.
int Wrapped(int value, int count) {
    if (value < 1) return count;
    if (value > count) return 1;
    return value;
}

// The text and, one column right, its hot letter (the character after the leading blank).
void WriteWithHotLetter(int x, int y, const std::string& text, int fore, int back, bool letterAllowed) {
    Screen::SetColors(fore, back);
    PageWrite(x, y, text);
    // The colour change below touches one character only, and text of a single character has none
    // to mark.
    if (text.size() < 2 || (!letterAllowed && text[1] == kNoHotLetter)) return;
    Screen::SetColors(15, back);
    PagePutChar(x + 1, y, text[1]);
}

}  // namespace

bool ApplyMenuBarKey(MenuBarCursor& c, PcKey key, std::span<const int> itemCounts) {
    const int count = static_cast<int>(itemCounts.size());
    const bool exit = key.extended ? key.code == kScanAltX : key.code == kKeyEsc;
    if (exit) {
        // Esc and Alt-X do not choose the highlighted item: they move the cursor to menu 1, item
        // 2, so the caller must keep Exit there.
        c = {1, 2};
        return true;
    }
    if (!key.extended) return key.code == kKeyEnter;
    // A cursor outside the menus counts as having no items, which keeps the index within
    // itemCounts.
    const int items = c.menu >= 1 && c.menu <= count ? itemCounts[c.menu - 1] : 0;
    switch (key.code) {
        case kScanUp:
            c.item = Wrapped(c.item - 1, items);
            break;
        case kScanDown:
            c.item = Wrapped(c.item + 1, items);
            break;
        case kScanLeft:
            // A new menu opens on its first item, since the old item number may not exist there.
            c = {Wrapped(c.menu - 1, count), 1};
            break;
        case kScanRight:
            c = {Wrapped(c.menu + 1, count), 1};
            break;
        default:
            break;
    }
    return false;
}

void InitMenus() {
    Screen::SetColor(7);
    ClearTextWindow();
    PageFromDisplay();
    menus = {};
    menuCount = 0;
    cursor = {};
    lastRow = Screen::Rows();
}

void AddMenu(std::string_view name) {
    if (menuCount >= kMaxMenus) return;
    std::string title = " " + std::string(name) + " ";
    title.resize(std::min<size_t>(title.size(), kMenuTitleWidth));
    menus[menuCount++].title = title;
}

void AddMenuItem(std::string_view text) {
    if (menuCount == 0) return;
    // Items go to the menu added last, so the order of the Add calls decides where each one lands.
    Menu& menu = menus[menuCount - 1];
    if (menu.itemCount >= kMaxMenuItems) return;
    std::string item = " " + std::string(text);
    // Padding to the full width makes the highlight bar equally long on each item.
    item.resize(kMenuItemWidth, ' ');
    menu.items[menu.itemCount++] = item;
}

void DrawMenus() {
    Screen::SetColor(1);
    PageFill(1, 1, 80, lastRow, kDesktop);
    Screen::SetColors(15, 7);
    PageClearRow(1);

    int column = 2;
    for (int i = 0; i < menuCount; ++i) {
        // Titles stand side by side: " File " is 6 wide at column 2, so the next title starts at
        // column 8.
        if (i > 0) column += static_cast<int>(menus[i - 1].title.size());
        menus[i].column = column;
        WriteWithHotLetter(column, 1, menus[i].title, 0, 7, true);
    }

    if (cursor.menu >= 1 && cursor.menu <= menuCount) {
        const Menu& open = menus[cursor.menu - 1];
        const int c = open.column;
        Screen::SetColors(15, 7);
        // The frame leaves a row above and below the items: two items take rows 3 and 4 inside a
        // window from row 2 to 5.
        ShadowWindow(c - 1, 2, c + 22, open.itemCount + 3, "");
        WriteWithHotLetter(c, 1, open.title, 0, 1, true);
        for (int j = 1; j <= open.itemCount; ++j) {
            const int back = j == cursor.item ? 1 : 7;
            WriteWithHotLetter(c + 1, j + 2, open.items[j - 1], 0, back, false);
        }
    }

    Screen::SetColors(15, 7);
    PageClearRow(lastRow);
    PageWrite(2, lastRow, "Alt-X");
    Screen::SetColors(0, 7);
    PageWrite(7, lastRow, ": Fast Exit");
}

void ChooseMenuItem() {
    std::array<int, kMaxMenus> counts{};
    for (int i = 0; i < menuCount; ++i) counts[i] = menus[i].itemCount;
    // The span covers just the menus in use, because its size is the count that left and right
    // wrap around.
    const std::span<const int> itemCounts(counts.data(), menuCount);
    do {
        DrawMenus();
        PageShow();
    } while (!ApplyMenuBarKey(cursor, ReadPcKey(), itemCounts));
}

void DoneMenus() {}

int CurrentMenu() { return cursor.menu; }
int CurrentItem() { return cursor.item; }
