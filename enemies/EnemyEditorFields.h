#pragma once
// Where the monster editor shows its values; the fields themselves are the
// format's (EnemyFieldTable.h).
#include "formats/enemies/EnemyFieldTable.h"

inline constexpr int kEnemyValueColumn = 16;
inline constexpr int kEnemyTextRoom = 60;
