#pragma once
// TRAINERS.DAT described: the eleven masters, one for each level from 1 to
// 11, 219 bytes each. The five small numbers are named as we read them:
// the game's own writings say nothing of them.
#include "formats/records/FixedRecord.h"
#include "formats/records/RecordFormat.h"

namespace MasterFields {
inline constexpr RecordText Name{0, 30};
inline constexpr RecordText Weapon{31, 20};
inline constexpr RecordText Beaten{52, 50};
inline constexpr RecordText Advice1{103, 50};
inline constexpr RecordText Advice2{154, 50};
inline constexpr RecordNumber Strength{205, 2};
inline constexpr RecordNumber HitPoints{207, 2};
inline constexpr RecordNumber GivesHitPoints{209, 2};
inline constexpr RecordNumber GivesStrength{211, 2};
inline constexpr RecordNumber GivesDefence{213, 2};
inline constexpr RecordNumber Experience{215, 4};
}  // namespace MasterFields

struct MasterRecord : FixedRecord<219> {};
inline constexpr int kMasterCount = 11;

extern const RecordFormat kMasterFormat;
