#pragma once
// TRAINERS.DAT's screen layout: one master at a time, the lines they say
// drawn with their colour codes.
#include "records/RecordLayout.h"

extern const RecordLayout kMasterLayout;
