#include "console/launch/WindowLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "files/ProgramNames.h"

namespace {

// Found from the program's own file, never from a search path.
std::filesystem::path ModulePath() {
    const std::string folder = ProgramFolder();
    if (folder.empty()) throw WindowError("cannot find the program's own folder");
    return (std::filesystem::path(folder) / VEX_WINDOW_MODULE).lexically_normal();
}

OpenWindowEntry LoadModule() {
    // Loaded once and kept: SDL and its drivers stay until the program ends.
    static OpenWindowEntry entry = nullptr;
    if (entry != nullptr) return entry;
    const std::string path = ModulePath().string();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw WindowError(std::string("the window module or SDL2 is missing (") + dlerror() + ")");
    }
    entry = reinterpret_cast<OpenWindowEntry>(dlsym(module, kOpenWindowEntry));
    if (entry == nullptr) throw WindowError(path + " is no window module of this version");
    return entry;
}

}  // namespace

std::unique_ptr<Host> OpenWindow(const WindowOptions& options) {
    const OpenWindowEntry open = LoadModule();
    WindowOptions ours = options;
    // Set on a copy, replacing any fail the caller gave: the throw then happens in this program's
    // code, with the WindowError type its own handlers catch.
    ours.fail = [](const std::string& why) { throw WindowError(why); };
    return std::unique_ptr<Host>(open(ours));
}
