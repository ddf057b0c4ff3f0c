/*
 * Forks a child that locks the first 236 bytes, reports this through a pipe and sleeps until the
 * destructor kills and reaps it. It has to be another process, since POSIX locks do not conflict
 * within one.
 */
#pragma once
// Another program holding a POSIX lock on the first record of a file, as the
// running game holds PLAYER.DAT, until it goes.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

class HeldLock {
public:
    explicit HeldLock(const std::string& path) {
        int ready[2];
        if (pipe(ready) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            const int fd = open(path.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_len = 236;
            if (fd < 0 || fcntl(fd, F_SETLK, &lock) != 0) _exit(1);
            const char held = 'L';
            if (write(ready[1], &held, 1) != 1) _exit(1);
            pause();
            _exit(0);
        }
        char held = 0;
        // Must close before the read: with this end open, a child that exits without writing would
        // leave the read waiting forever.
        close(ready[1]);
        held_ = read(ready[0], &held, 1) == 1;
        close(ready[0]);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock() {
        // Covers a failed pipe or fork too, where child_ is -1: kill would take that as every
        // process it may signal.
        if (child_ <= 0) return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    bool Held() const { return held_; }

private:
    pid_t child_ = -1;
    bool held_ = false;
};
