#pragma once
// The drawing object: colours, text at a position, save slots, cursor and
// rows. Its boxes, video control and line editor have headers of their own,
// included here so that a screen needs this one include.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/InputField.h"
#include "console/ScreenBox.h"
#include "console/VideoControl.h"
#include "console/core/Display.h"

namespace Screen {

void Init();
void Done();
void SetColors(int fore, int back);
void SetColor(uint8_t attr);
void WriteAt(int x, int y, std::string_view text);
void WriteCentred(int row, std::string_view text);
void SaveScreen(int slot);
void RestoreScreen(int slot);
void ShowCursor(bool on);
void SetCursorShape(int top, int bottom);
void SetBrightBackgrounds(bool on);
int Rows();
int CellOffset(int x, int y);
// The cell buffer itself, for a screen that copies whole rows of cells in.
std::span<uint8_t, Display::kCellBufferBytes> CellBuffer();

}  // namespace Screen

std::string RepeatChar(int count, char ch);
