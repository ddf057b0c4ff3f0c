#pragma once
// Draws a section's body onto the canvas as a display would show it: LORD's
// back-quote colour codes (through the ANSI colour parameters of the same
// colour) and the common ANSI sequences; every other byte is a character.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/menus/MenuCanvas.h"
#include "formats/menus/MenuFileText.h"

inline constexpr char kEscape = 0x1B;
inline constexpr char kBackquote = '`';
inline constexpr size_t kSequenceTextMax = 255;

// The ANSI colour parameters that select text colour 1 to 15 (entry 0 unused).
extern const std::array<std::string_view, 16> SgrColourText;

struct LoaderState {
    int Column = 1;  // 1 to 80
    int Line = 1;    // from 1; text below line 100 is counted on and dropped
    uint8_t Colour = kBlankAttribute;
    char Previous = 0;
    bool InSequence = false;
    std::string SequenceText;
    bool PendingBackquote = false;
    bool HeldBackAt = false;  // an "@" waits to see whether "#" follows
    bool Bright = false;
    bool Blink = false;
    bool BodyEnded = false;     // "@#" met: the rest is ignored
    bool LinesDropped = false;  // a character fell below the canvas
    int SavedColumn = 1;
    int SavedLine = 1;
    uint8_t SavedColour = kBlankAttribute;
    // Cursor-down stops at the display's last row, as on the display LORD uses.
    int ScreenRows = 25;
    // The display's width: text wraps after it. Of a wider display only
    // the first 80 columns reach the canvas.
    int Width = kCanvasColumns;
    bool Clipped = false;  // a character fell beyond column 80
};

// Everything but Column, Line, ScreenRows and Width back to the start of a load.
void StartLoad(LoaderState& state);
// Places text at Column/Line in Colour: CR, LF and backspace move.
void PlaceText(MenuCanvas& canvas, LoaderState& state, std::string_view text);
// Carries out one collected sequence; its last character is the final letter.
void ApplySequence(MenuCanvas& canvas, LoaderState& state, std::string_view sequence);
// Treats body bytes one at a time until "@#" ends the body.
void LoadBody(MenuCanvas& canvas, LoaderState& state, std::string_view body);
// Ends a body at the end of the file: a held-back "@" is placed.
void FinishBody(MenuCanvas& canvas, LoaderState& state);
// Blanks the canvas for a section that is not there.
void LoadNothing(MenuCanvas& canvas, LoaderState& state);
// Blanks the canvas and draws the section's body from the file's bytes,
// starting at the state's Column/Line.
void LoadSection(MenuCanvas& canvas, LoaderState& state, std::string_view file, const MenuSection& section);
// The same for the section of that name (in any case) and occurrence.
// Returns false, the canvas blank, when the file has no such section.
bool LoadMenuText(MenuCanvas& canvas, LoaderState& state, std::string_view file, std::string_view name,
                  int occurrence = 0);
