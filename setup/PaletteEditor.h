#pragma once
// The live editor of the 16 text colours: each change goes into the
// configuration's palette and at once into the display's palette.
#include "console/KeyReader.h"
#include "text/Palette.h"

// The selected text colour (0..15) and component (0 red, 1 green, 2 blue).
struct PaletteSelection {
    int colour = 0;
    int component = 0;
};

// Applies one key to the selection and the palette; false when the key is Esc.
bool ApplyPaletteKey(PaletteSelection& selection, PaletteBytes& palette, PcKey key);

// Runs until Esc, starting on colour 0 and red; the changes stay in palette.
void PaletteEditor(PaletteBytes& palette);
