#pragma once
// A save killed half-way through a whole-file rewrite in place: its journal
// (of the rewrite from original to replacement) left in the state folder,
// the file holding `left` (what the kill left of the rewrite, and whatever a
// test has the game write since), no process holding the journal any more.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/RewriteJournal.h"
#include "files/StateFolder.h"

inline void LeaveInterruptedRewrite(const StateFolder& editor, const std::string& file,
                                    const std::vector<uint8_t>& original, const std::vector<uint8_t>& replacement,
                                    const std::vector<uint8_t>& left) {
    const pid_t child = fork();
    if (child == 0) {
        struct stat status {};
        stat(file.c_str(), &status);
        int error = 0;
        std::optional<RewriteJournal> journal =
            RewriteJournal::Begin(editor, file, status, original, replacement, error);
        if (!journal) _exit(1);
        // The same file, cut to what the kill left of it.
        const int fd = open(file.c_str(), O_WRONLY | O_TRUNC);
        if (fd < 0 || write(fd, left.data(), left.size()) != static_cast<ssize_t>(left.size())) _exit(2);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}
