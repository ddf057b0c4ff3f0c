#pragma once
// At start, edits that a hang-up, SIGTERM or a closed window kept are
// offered back: applied through the tool's own save (merged with the file
// as it is now) or discarded. The recovery files are the state folder's.
#include "files/StateFolder.h"

void OfferKeptEditsAtStart(const StateFolder& state);
