#pragma once
// What each key does in the player editor: the field and the player it
// shows move here; keys that need a screen or change a record come back as
// a command.
#include "console/KeyReader.h"

struct PlayerBrowse {
    int field = 1;  // 1 to 39
    int slot = 0;   // 0 to lastSlot
    int lastSlot = 0;
};

// Help to Mail are on keys the game's own editor leaves free: F1 to F5.
enum class PlayerCommand { None, Edit, Delete, NewDay, Leave, Help, Jump, Find, List, Mail };

PlayerCommand ActOnPlayerKey(PlayerBrowse& browse, PcKey key);
