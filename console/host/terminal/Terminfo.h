#pragma once
// Reads a terminal's traits from the system's terminfo database (TERMINFO,
// ~/.terminfo, TERMINFO_DIRS, then the system's directories).
#include <string>

#include "console/host/vt/TerminalTraits.h"

// What the entry for term says; an unknown or empty term says nothing.
TerminfoFacts ReadTerminfo(const std::string& term);
