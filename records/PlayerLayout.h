#pragma once
// PLAYER.DAT's screen layout: one player at a time, 39 values in two columns.
#include "records/RecordLayout.h"

extern const RecordLayout kPlayerLayout;
