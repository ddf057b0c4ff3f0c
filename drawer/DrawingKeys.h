#pragma once
// What each key does to the drawer's editor: its cursor, its view onto the
// canvas, its drawing colour and character set, and the canvas itself.
// Keys that need a screen of their own come back as a command.
#include <cstdint>

#include "console/KeyReader.h"
#include "formats/menus/MenuCanvas.h"

struct EditorState {
    int ScreenRows = 25;                      // rows 1 to ScreenRows - 1 show the canvas
    int EditColumn = 1;                       // 1 to 80
    int EditRow = 1;                          // display row, 1 to ScreenRows - 1
    int ViewTop = 1;                          // canvas line on display row 1
    uint8_t DrawingColour = kBlankAttribute;  // bit 7 blinks
    int CharacterSet = 1;                     // 1 to 15
    bool InsertMode = false;

    int EditLine() const { return ViewTop + EditRow - 1; }
    int ViewRows() const { return ScreenRows - 1; }
    int LastViewTop() const { return kCanvasLines + 2 - ScreenRows; }
};

enum class EditorCommand { None, Help, Load, Save, Exit, Colours, Import, Export, Preview, Sections };

EditorCommand ActOnKey(EditorState& state, MenuCanvas& canvas, PcKey key);
// The character F1 to F10 (1 to 10) draws in the current set.
uint8_t SetCharacter(const EditorState& state, int functionKey);
