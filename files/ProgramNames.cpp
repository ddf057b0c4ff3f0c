/*
 * Asks the kernel where the running program lies, and checks there for an executable under the
 * installed name.
 */
#include "files/ProgramNames.h"

#include <climits>
#include <unistd.h>

#include "files/FileTools.h"

std::string ProgramFolder() {
    char path[PATH_MAX];
    // readlink ends the path with no zero; n alone gives its length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    return DirectoryOf(std::string(path, static_cast<size_t>(n)));
}

std::string ProgramName(std::string_view built) {
    const std::string folder = ProgramFolder();
    std::string installed = "vex-" + std::string(built);
    if (!folder.empty() && access((folder + "/" + installed).c_str(), X_OK) == 0) return installed;
    return std::string(built);
}
