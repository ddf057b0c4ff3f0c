#pragma once
// A recorded editing session: what the editor showed, frame by frame, while
// a sysop moves through the main menu and the player editor of the demo
// data, opens a field and types a number. Frames the user could not tell
// apart from the one before are left out.
#include <vector>

#include "console/core/Display.h"
#include "console/host/headless/HeadlessHost.h"

// Recorded on the headless host from a fixed key script, once per run.
const std::vector<Display>& RecordedSession();
// The session's keys, as xterm sends them, one script item each.
void AddSessionKeys(HeadlessHost& host);
