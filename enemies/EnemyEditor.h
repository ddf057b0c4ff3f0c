#pragma once
// The monster editor: one monster of LENEMY.DAT at a time, seven fields.
// Leaving always saves.
#include "files/StateFolder.h"

class EnemyEditor {
public:
    // Its save keeps the version it replaces, and its edits for a hang-up, in state.
    explicit EnemyEditor(const StateFolder& state) : state_(state) {}
    // Loads LENEMY.DAT, or says it is missing.
    void Init();
    // The editing loop, until Esc. Does nothing when Init found nothing.
    void Run();
    // Saves what Init loaded and gives the main menu its pointer limits back.
    void Done();

private:
    StateFolder state_;
};
