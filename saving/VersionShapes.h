#pragma once
// What a kept version must look like before it is offered or put back: the
// shape of the file it is a version of, so that no other file (planted, cut
// short) ever goes over a LORD file or VEX.CFG.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether saves of the file ("PLAYER.DAT", "mail3.dat") keep versions.
bool KeepsVersionsOf(std::string_view file);
// The files whose saves keep versions, in words for the sysop.
std::string VersionedFileNames();

// Why bytes are no version of file ("PLAYER.DAT"), in words that follow
// the version's name; nothing when they are.
std::optional<std::string> VersionShapeFault(std::string_view file, const std::vector<uint8_t>& bytes);
