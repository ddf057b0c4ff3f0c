#pragma once
// The record editor: one record of a LORD record file at a time, shown and
// edited as the file's layout says (PlayerLayout.h, EnemyLayout.h).
// Leaving always saves.
#include "records/RecordLayout.h"

class RecordEditor {
public:
    // Its save keeps the version it replaces, and its edits for a hang-up, in state.
    RecordEditor(const StateFolder& state, const RecordLayout& layout) : state_(state), layout_(&layout) {}
    // Loads the file, or shows why there is nothing to edit.
    void Init();
    // The editing loop; saves when left. Does nothing when Init found nothing.
    void Run();
    // Frees the records and gives the main menu its pointer back.
    void Done();

private:
    StateFolder state_;
    const RecordLayout* layout_;
};
