// The window host as a module of its own, so that only a program that shows
// a window maps SDL and the libraries it brings.
#include "console/host/window/WindowHost.h"

extern "C" __attribute__((visibility("default"))) Host* VexOpenWindow(const WindowOptions& options) {
    return new WindowHost(options);
}
