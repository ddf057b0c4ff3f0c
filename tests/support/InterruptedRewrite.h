#pragma once
// A save killed half-way through a rewrite in place: its journal left in the
// state folder, the file torn, no process holding the journal any more.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/RewriteJournal.h"
#include "files/StateFolder.h"

inline void LeaveInterruptedRewrite(const StateFolder& editor, const std::string& file,
                                    const std::vector<uint8_t>& original, const std::vector<uint8_t>& torn) {
    const pid_t child = fork();
    if (child == 0) {
        struct stat status {};
        stat(file.c_str(), &status);
        int error = 0;
        std::optional<RewriteJournal> journal = RewriteJournal::Begin(editor, file, status, original, error);
        if (!journal) _exit(1);
        std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out)
            .write(reinterpret_cast<const char*>(torn.data()), static_cast<std::streamsize>(torn.size()));
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}
