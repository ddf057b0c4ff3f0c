#pragma once
// The start-of-program work every program does: a fresh console on the
// host, Screen.Init, the Mouse and FileTools objects. Tests call it too.
#include "console/core/Host.h"

void StartProgramConsole(Host& host);
