#pragma once
// PLAYER.DAT described: any number of 236-byte records, LORD's "X" Handle
// marking a deleted one, players known by their place among the live ones,
// the spouse and the mail file following that place.
#include "formats/records/RecordFormat.h"

inline constexpr int kPlayerFieldCount = 39;
// In the player editor's order: field n (1..39) is fields[n - 1].
extern const RecordFormat kPlayerFormat;
