#pragma once
// The menu and ANSI drawer: a window onto the canvas, with a section of
// LORDTXT.DAT or LORDEXT.DAT loaded onto it and saved back.
#include "drawer/DrawerFonts.h"
#include "files/StateFolder.h"

class MenuDrawer {
public:
    // Its saves keep the versions they replace, and its edits for a hang-up, in state.
    explicit MenuDrawer(const StateFolder& state) : state_(state) {}
    // Checks for LORDTXT.DAT, or says that the drawer cannot run without it
    // or could not save it.
    void Init(const DrawerFonts& fonts);
    // The editing loop, until Alt-X. Does nothing when Init found no file
    // or one it could not save.
    void Run();

private:
    bool FilePresent = false;
    bool Editable = false;
    DrawerFonts fonts_;
    StateFolder state_;
};
