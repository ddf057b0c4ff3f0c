#pragma once
// The LORD directory every tool puts in front of a bare file name: the
// editor copies it from VEX.CFG's LordPath at start-up.
#include <string>
#include <string_view>

// The most characters the LORD directory holds.
inline constexpr int kLordPathMax = 67;

const std::string& LordDirectory();
// Keeps the first kLordPathMax characters of a DOS-form directory.
void SetLordDirectory(std::string_view dosPath);
// The host path of a LORD file: the LORD directory mapped to the host, then
// the bare name, matched without case.
std::string LordFile(std::string_view bareName);
