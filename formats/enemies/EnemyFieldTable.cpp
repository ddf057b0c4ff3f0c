/*
 * Ties each label to its input kind and record field in one constant table, which callers read
 * whole or by field number.
 */
#include "formats/enemies/EnemyFieldTable.h"

namespace {

namespace F = EnemyFields;
using K = EnemyFieldKind;

constexpr std::array<EnemyField, kEnemyFieldCount> kFields = {{
    {" Name       ", K::Text, F::Name},
    {" Strength   ", K::Number, {}, F::Strength},
    {" Gold       ", K::Number, {}, F::Gold},
    {" Weapon     ", K::Text, F::Weapon},
    {" Experience ", K::Number, {}, F::Experience},
    {" Hit Points ", K::Number, {}, F::HitPoints},
    {" Death      ", K::Death, F::Death},
}};

}  // namespace

const std::array<EnemyField, kEnemyFieldCount>& EnemyFieldTable() { return kFields; }

// number must be 1 to 7, unchecked here: 1 gives Name, 7 gives Death.
const EnemyField& EnemyFieldAt(int number) { return kFields[static_cast<size_t>(number - 1)]; }
