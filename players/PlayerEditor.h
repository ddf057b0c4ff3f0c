#pragma once
// The player editor: one player of PLAYER.DAT at a time, 39 values in two
// columns. Leaving always saves.
#include "files/StateFolder.h"

class PlayerEditor {
public:
    // Its save keeps the version it replaces, and its edits for a hang-up, in state.
    explicit PlayerEditor(const StateFolder& state) : state_(state) {}
    // Loads PLAYER.DAT, or shows why there is nothing to edit.
    void Init();
    // The editing loop; saves when left. Does nothing when Init found nothing.
    void Run();
    // Frees the table and gives the main menu its pointer limits back.
    void Done();

private:
    StateFolder state_;
};
