#pragma once
// Runs a step as another local user, as a sysop meets a game folder that
// belongs to the game's own user: in a child process with the unprivileged
// ids 65534 (nobody, nogroup), with an editor's folder of its own that it
// may write, its current directory and its state folder. Needs a
// privileged test run.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "tests/support/TestDirectory.h"

inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

// What step returns, in its low eight bits (254: the ids could not be taken).
inline int AsOtherUser(const std::function<int(const StateFolder&)>& step) {
    TestDirectory editor;
    // Its own, as a state folder must be.
    if (chown(editor.Path().c_str(), kOtherUser, kOtherGroup) != 0) return 254;
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(editor.Path().c_str()) != 0) _exit(253);
        if (setgroups(0, nullptr) != 0 && geteuid() == 0) _exit(254);
        if (setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0) _exit(254);
        _exit(step(editor.AsStateFolder()) & 0xFF);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// A step that keeps nothing in a state folder.
inline int AsOtherUser(const std::function<int()>& step) {
    return AsOtherUser([&step](const StateFolder&) { return step(); });
}
