#pragma once
// What each key does in the monster editor: the field and the monster it
// shows move here; keys that need a screen come back as a command.
#include "console/KeyReader.h"

struct EnemyBrowse {
    int field = 1;  // 1 to 7
    int enemy = 1;  // 1 to 131
};

// Help to List are on keys the game's own editor leaves free: F1 to F4.
enum class EnemyCommand { None, Edit, Leave, Help, Jump, Find, List };

EnemyCommand ActOnEnemyKey(EnemyBrowse& browse, PcKey key);
