#pragma once
// Whether another program holds a lock on a file: the game's file locks
// reach Linux as POSIX record locks. Probed without taking one, so the
// game never waits on us.
#include <string>

// True when another process holds a lock on any byte of the file (path
// resolved without case); false when none does or the file is missing.
bool LockedByAnother(const std::string& path);
