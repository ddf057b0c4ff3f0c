#pragma once
// The drawing object: colours, text at a position, boxes, save slots,
// cursor, rows, palette, font and cell width, and the line editor.
#include <cstdint>
#include <string>
#include <string_view>

namespace Screen {

void Init();
void Done();
void SetColors(int fore, int back);
void SetColor(uint8_t attr);
void WriteAt(int x, int y, std::string_view text);
void WriteCentred(int row, std::string_view text);
// Styles 1 to 6; any other number draws the single-lined frame of style 3.
void Box(int x1, int y1, int x2, int y2, int style);
void SaveScreen(int slot);
void RestoreScreen(int slot);
void ShowCursor(bool on);
void SetCursorShape(int top, int bottom);
void SetBrightBackgrounds(bool on);
int Rows();
int CellOffset(int x, int y);

void GetPalette(uint8_t* buffer, int first, int count);
void SetPalette(const uint8_t* data, int first, int count);
void SetPaletteEntry(int index, uint8_t red, uint8_t green, uint8_t blue);
void Set8DotCells();
void Set9DotCells();
bool Is9DotCells();
bool IsVGA();

// Edits text in place in a field of maxLen cells at the cursor.
void InputField(std::string& text, char maskChar, char fillChar, int maxLen, int textColour,
                int background, int fillColour);

}  // namespace Screen

std::string RepeatChar(int count, char ch);
// size is the glyph byte count less one (4095 for a full set).
void LoadFont(const uint8_t* glyphs, int size);
