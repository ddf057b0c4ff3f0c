/*
 * Lays the monster's fields over the record's bytes by offset and size.
 */
#pragma once
// One record of LENEMY.DAT: 239 bytes kept whole.
#include "formats/records/FixedRecord.h"

namespace EnemyFields {
inline constexpr RecordText Name{0, 60};
inline constexpr RecordNumber Strength{61, 4};
inline constexpr RecordNumber Gold{65, 4};
inline constexpr RecordText Weapon{69, 60};
inline constexpr RecordNumber Experience{130, 4};
inline constexpr RecordNumber HitPoints{134, 4};
// A text takes one byte beyond its maximum: 138 + 101 = 239, the record's end.
inline constexpr RecordText Death{138, 100};
}  // namespace EnemyFields

struct EnemyRecord : FixedRecord<239> {};
