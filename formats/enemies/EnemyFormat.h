#pragma once
// LENEMY.DAT described: 131 records of 239 bytes, known by their number,
// and whatever follows them carried along untouched.
#include "formats/records/RecordFormat.h"

inline constexpr int kEnemyFieldCount = 7;
// The bounds of every number the editor takes.
inline constexpr int32_t kEnemyNumberLow = -2147483647;
inline constexpr int32_t kEnemyNumberHigh = 2147483646;
// In the monster editor's order: field n (1..7) is fields[n - 1].
extern const RecordFormat kEnemyFormat;
