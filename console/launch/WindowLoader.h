#pragma once
// The window host, from the window module beside the program: a program in a
// terminal never loads it, nor SDL.
#include <memory>

#include "console/core/Host.h"
#include "console/host/window/WindowOptions.h"

// Throws WindowError when the module or SDL cannot be loaded, or no window
// can be shown.
std::unique_ptr<Host> OpenWindow(const WindowOptions& options);
