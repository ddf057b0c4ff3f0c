#pragma once
// The colour picker: the 16 foregrounds on the 8 backgrounds in the
// display's palette, with or without blinking, over the canvas.
#include "drawer/DrawingKeys.h"

// Arrows move, B switches blinking, U goes to the colour of the cell under
// the editor's cursor, Enter takes the colour, Esc leaves it as it was.
void ChooseColour(EditorState& state, const MenuCanvas& canvas);
