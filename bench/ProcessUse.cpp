/*
 * Sums CPU time and voluntary context switches over the threads listed in a process's task
 * directory, while the memory peak comes from the process's own status file.
 */
#include "bench/ProcessUse.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The number after "name:" in a /proc status file, 0 when it has none.
double StatusField(const std::filesystem::path& status, std::string_view name) {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);) {
        // The colon must follow at once, so a longer field name that merely begins with name does
        // not match.
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            return std::stod(line.substr(name.size() + 1));
        }
    }
    return 0;
}

}  // namespace

ProcessUse UseOf(pid_t pid) {
    ProcessUse use;
    std::error_code error;
    // With error passed, a process that is gone gives zeros, not an exception.
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double runNs = 0;
        schedstat >> runNs;
        use.cpuMs += runNs / 1e6;
        use.wakeUps += StatusField(task.path() / "status", "voluntary_ctxt_switches");
    }
    return use;
}

double PeakResidentKib(pid_t pid) { return StatusField("/proc/" + std::to_string(pid) + "/status", "VmHWM"); }
