#pragma once
// Why a file operation failed, in plain words for the sysop.
#include <string>

#include "errors/RunTimeError.h"

// "the disk is full", "permission was refused", ...
std::string PlainFileReason(const RunTimeError& error);
