#pragma once
// WEAPONS.DAT's and ARMOR.DAT's screen layout: one thing of the shop at a
// time, three fields, and a note when its price or value does not rise.
#include "records/RecordLayout.h"

extern const RecordLayout kWeaponLayout;
extern const RecordLayout kArmourLayout;
