#pragma once
// LENEMY.DAT's screen layout: one monster at a time, seven fields in a form.
#include "records/RecordLayout.h"

extern const RecordLayout kEnemyLayout;
