#pragma once
// The monster editor's seven fields: the label, what kind of input each
// takes and the record field behind it. Field n stands on row n + 1.
#include <array>
#include <cstdint>
#include <string_view>

#include "formats/enemies/EnemyRecord.h"

enum class EnemyFieldKind { Text, Number, Death };

struct EnemyField {
    std::string_view label;  // 12 characters
    EnemyFieldKind kind;
    RecordText text{};
    RecordNumber number{};
};

inline constexpr int kEnemyFieldCount = 7;
// The bounds of every number the editor takes.
inline constexpr int32_t kEnemyNumberLow = -2147483647;
inline constexpr int32_t kEnemyNumberHigh = 2147483646;

// Field n (1..7) is EnemyFieldTable()[n - 1].
const std::array<EnemyField, kEnemyFieldCount>& EnemyFieldTable();
const EnemyField& EnemyFieldAt(int number);
