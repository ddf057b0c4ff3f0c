#pragma once
// The main menu's line for the editors of the rest of LORD's data: a small
// menu of them over the main menu, chosen as the main menu's lines are, Esc
// back.
#include "files/StateFolder.h"

void OpenMoreEditors(const StateFolder& state);
