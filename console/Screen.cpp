/*
 * Draws directly into the console's cells in CurrentAttr and keeps four copies of the screen, each
 * with its cursor. Init fills slot 0 with the starting screen and Done puts it back, so Init has
 * to come first. Callers can reach slots 1 to 3 only.
 */
#include "console/Screen.h"

#include <array>

#include "console/CellRun.h"
#include "console/Teletype.h"
#include "console/core/Console.h"

namespace {

struct SaveSlot {
    std::array<uint8_t, Display::kCellBufferBytes> cells{};
    uint8_t column = 1;  // window-relative cursor
    uint8_t row = 1;
};

std::array<SaveSlot, 4> slots;

void Save(SaveSlot& slot) {
    slot.cells = Console::Vga().cells;
    slot.column = static_cast<uint8_t>(CursorColumn());
    slot.row = static_cast<uint8_t>(CursorRow());
}

void Restore(const SaveSlot& slot) {
    Console::Vga().cells = slot.cells;
    // The position counts from the text window in force now, so the cursor returns to its old cell
    // only under the window it was saved in.
    MoveCursor(slot.column, slot.row);
}

// Slot 0 belongs to Init and Done; SaveScreen and RestoreScreen do nothing for it or for a number
// out of range.
bool IsUserSlot(int slot) { return slot >= 1 && slot <= 3; }

}  // namespace

namespace Screen {

void Init() {
    CurrentAttr = 7;
    // Earlier saves are dropped. A slot not saved since then restores zeroed cells and the cursor
    // at 1, 1.
    slots = {};
    Save(slots[0]);
}

void Done() {
    // The full window comes first, because Restore places the cursor relative to the window.
    SetTextWindow(1, 1, 80, Rows());
    Restore(slots[0]);
    ShowCursor(true);
    SetBrightBackgrounds(false);
    Console::CurrentHost().RestoreStartScreen();
}

// The background goes in the high four bits: 15 on 1 gives 31, or 0x1F.
void SetColors(int fore, int back) { CurrentAttr = static_cast<uint8_t>(back * 16 + fore); }
void SetColor(uint8_t attr) { CurrentAttr = attr; }

void WriteAt(int x, int y, std::string_view text) {
    Console::ScreenOperation();
    WriteCellRun(Console::Vga().cells, x, y, text, CurrentAttr);
}

void WriteCentred(int row, std::string_view text) { WriteAt(40 - static_cast<int>(text.size()) / 2, row, text); }

void SaveScreen(int slot) {
    if (IsUserSlot(slot)) Save(slots[slot]);
}

void RestoreScreen(int slot) {
    if (!IsUserSlot(slot)) return;
    Console::ScreenOperation();
    Restore(slots[slot]);
}

void ShowCursor(bool on) {
    if (on) {
        SetCursorShape(6, 7);
    } else {
        SetCursorShape(32, 0);
    }
}

void SetCursorShape(int top, int bottom) {
    Console::Vga().cursorTop = static_cast<uint8_t>(top);
    Console::Vga().cursorBottom = static_cast<uint8_t>(bottom);
}

void SetBrightBackgrounds(bool on) { Console::Vga().brightBackgrounds = on; }

int Rows() { return Console::Vga().rows; }

// One past the character's index: used directly as an index into the cells, it reaches the
// attribute, as in PageShade.
int CellOffset(int x, int y) { return Display::CellIndex(x, y) + 1; }

std::span<uint8_t, Display::kCellBufferBytes> CellBuffer() {
    Console::ScreenOperation();
    // The span refers to the live cells, so writing through it changes the screen's contents
    // without a further call.
    return Console::Vga().cells;
}

}  // namespace Screen

std::string RepeatChar(int count, char ch) {
    // A box too narrow for an inside gives a count of zero or less; cast unchecked, a negative one
    // would become a huge length.
    return count > 0 ? std::string(static_cast<size_t>(count), ch) : std::string();
}
