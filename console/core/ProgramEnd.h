#pragma once
// The ways a program ends early: a run-time error carrying its number, and
// Ctrl-Break. Each program's main runs its body through RunProgram.
#include <functional>

#include "errors/RunTimeError.h"

struct CtrlBreak {};

// Runs body and returns its exit code. A RunTimeError restores the host and
// prints "Runtime error N: detail", the detail's control bytes made visible;
// a failed allocation is error 203; CtrlBreak restores the host, prints "^C"
// and returns 255.
int RunProgram(const std::function<int()>& body);
