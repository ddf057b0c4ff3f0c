#pragma once
// Runs one of our programs in a directory without a terminal: standard
// input is /dev/null, standard output and error are captured.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;  // -1 when it ended by a signal
    std::string out;
    std::string err;
};

inline std::string ReadBackAndClose(FILE* file) {
    std::string text;
    std::rewind(file);
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    std::fclose(file);
    return text;
}

// program: a name in the build's bin/, or a full path. No desktop either, or
// a program without a terminal would open a window; environment ("NAME=value")
// may name one.
inline ProgramRun RunWithoutTerminal(const std::string& program, const std::string& directory,
                                     const std::vector<std::string>& arguments = {},
                                     std::vector<std::string> environment = {}) {
    const std::string path = program.starts_with('/') ? program : std::string(VEX_BIN_DIR) + "/" + program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    const pid_t pid = fork();
    if (pid == 0) {
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(display);
        for (std::string& variable : environment) putenv(variable.data());
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing < 0 || dup2(nothing, 0) < 0 || dup2(fileno(out), 1) < 0 || dup2(fileno(err), 2) < 0 ||
            chdir(directory.c_str()) != 0)
            _exit(127);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBackAndClose(out);
    run.err = ReadBackAndClose(err);
    return run;
}
