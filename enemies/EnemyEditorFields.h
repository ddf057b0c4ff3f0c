#pragma once
// The monster editor's seven fields: the label, what kind of input each
// takes and the record field behind it. Field n stands on row n + 1.
#include <array>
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
inline constexpr int kEnemyValueColumn = 16;
inline constexpr int kEnemyTextRoom = 60;

// Field n (1..7) is EnemyFieldTable()[n - 1].
const std::array<EnemyField, kEnemyFieldCount>& EnemyFieldTable();
const EnemyField& EnemyFieldAt(int number);
