/*
 * Fills in the constant table that describes a monster record, pairing each label with its record
 * field and input kind.
 */
#include "formats/enemies/EnemyFormat.h"

#include <array>

#include "formats/enemies/EnemyFile.h"

namespace {

namespace F = EnemyFields;
using K = FieldKind;

// The empty third slot is the text field, which a number does not use.
constexpr RecordField Number(std::string_view name, RecordNumber number) {
    return {name, K::Number, {}, number, kEnemyNumberLow, kEnemyNumberHigh};
}

constexpr std::array<RecordField, kEnemyFieldCount> kFields = {{
    {"Name", K::Text, F::Name},
    Number("Strength", F::Strength),
    Number("Gold", F::Gold),
    {"Weapon", K::Text, F::Weapon},
    Number("Experience", F::Experience),
    Number("Hit Points", F::HitPoints),
    {"Death", K::Text, F::Death},
}};

}  // namespace

// constinit makes the compiler refuse an initialiser that would run at start-up, so other static
// objects can already read the format.
constinit const RecordFormat kEnemyFormat = {
    .fileName = kEnemyFileName,
    .recordSize = EnemyRecord::kSize,
    .fixedCount = kEnemyCount,
    .fileLimit = kEnemyFileLimit,
    .fields = kFields,
    .name = F::Name,
};
