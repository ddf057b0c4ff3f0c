#pragma once
// The hidden names a replacement writes its new version under, beside the
// file: ".NAME.PID.N.tmp". A save that is killed leaves one behind; the
// next save of the same file removes it.
#include <string>

// Attempt n of the temporary name of target for this process.
std::string TemporaryName(const std::string& target, int attempt);
// Removes target's temporary files whose process no longer runs. Failures
// are left alone: the next save tries again.
void RemoveStaleTemporaries(const std::string& target);
