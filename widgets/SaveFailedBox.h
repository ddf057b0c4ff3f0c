#pragma once
// A save that fails keeps the edits: the sysop is told which file and why,
// and may try again (after freeing space, say) or leave without saving.
#include <string>
#include <string_view>

#include "errors/RunTimeError.h"

// What L does, as the box says it.
inline constexpr std::string_view kLeaveUnsaved = "Leave without saving: your edits are lost";
// The box over the current screen; true for R (try again), false for L
// (leave, as leave says). name is the file as the sysop knows it.
bool AskRetrySave(std::string_view name, const RunTimeError& error, std::string_view leave = kLeaveUnsaved);
