#pragma once
// The hidden names a replacement writes its new version under, beside the
// file: ".NAME.HOST.PID.RANDOM.tmp" (files/OwnFileNames.h), created
// exclusively, so no two saves share one. A save that is killed leaves one
// behind; a later save of the same file removes it once it is sure no save
// still owns it.
#include <string>

// A fresh temporary name for a new version of target.
std::string TemporaryName(const std::string& target);
// Removes target's temporary files that no save can still own: our own
// user's regular files, left by a process of this host that no longer runs,
// or older than a day. Failures are left alone: the next save tries again.
void RemoveStaleTemporaries(const std::string& target);
