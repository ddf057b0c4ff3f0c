#pragma once
// The player editor's moves between its fields; the table itself is the
// format's (PlayerFieldTable.h).
#include <cstdint>

#include "formats/players/PlayerFieldTable.h"

// The current field after an arrow key (its extended code); other codes keep it.
int FieldAfterArrow(int field, uint8_t scan);
