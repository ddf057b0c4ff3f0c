#pragma once
// The drawer's key help, over the whole screen until a key is pressed.
#include "drawer/DrawerFonts.h"

void ShowDrawerHelp(int screenRows, const DrawerFonts& fonts);
