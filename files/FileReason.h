#pragma once
// Why a file operation failed, in plain words for the sysop.
#include <string>

#include "console/core/ProgramEnd.h"

// "the disk is full", "permission was refused", ...
std::string PlainFileReason(const RunTimeError& error);
