// Loaded into a program (LD_PRELOAD) to make one system call of a save fail.
//
//   VEX_FAIL_DIR     the directory whose files are watched (absolute)
//   VEX_FAIL_CALL    n: the n-th watched call after the save starts fails
//   VEX_FAIL_ERRNO   the error it fails with; "KILL" instead: the process
//                    is killed (SIGKILL) just before that call
//   VEX_FAIL_CREATE  when set, every new file in the directory is refused with
//                    this error (a directory owned by someone else), uncounted
//   VEX_FAIL_REPORT  a file that receives "call kind" of the call that failed,
//                    kind being "file" or "directory"; left empty when the
//                    save had fewer than n calls
//   VEX_FAIL_APPEND_FILE, VEX_FAIL_APPEND_TEXT
//                    another program that takes no lock: just before the
//                    failing call the text is appended to the file (made
//                    when missing), uncounted
//
// The save starts with the first call that creates, changes or removes a
// name in the directory or opens a file there for writing. From then on every
// open, write, flush, truncate, permission change, close, rename, link and
// unlink of a watched name or descriptor counts.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kMaxDescriptors = 4096;

struct Settings {
    bool loaded = false;
    char directory[PATH_MAX] = {};
    long failCall = 0;
    int failErrno = 0;
    bool kill = false;
    int createErrno = 0;
    char report[PATH_MAX] = {};
    char appendFile[PATH_MAX] = {};
    char appendText[PATH_MAX] = {};
};

Settings settings;
bool started = false;
long counted = 0;
// 0 not watched, 1 a file in the directory, 2 the directory itself.
unsigned char watched[kMaxDescriptors];

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void Copy(char* to, const char* from) {
    if (from != nullptr) snprintf(to, PATH_MAX, "%s", from);
}

void Load() {
    if (settings.loaded) return;
    settings.loaded = true;
    Copy(settings.directory, getenv("VEX_FAIL_DIR"));
    Copy(settings.report, getenv("VEX_FAIL_REPORT"));
    Copy(settings.appendFile, getenv("VEX_FAIL_APPEND_FILE"));
    Copy(settings.appendText, getenv("VEX_FAIL_APPEND_TEXT"));
    if (const char* n = getenv("VEX_FAIL_CALL")) settings.failCall = atol(n);
    if (const char* e = getenv("VEX_FAIL_ERRNO")) {
        settings.kill = strcmp(e, "KILL") == 0;
        settings.failErrno = atoi(e);
    }
    if (const char* e = getenv("VEX_FAIL_CREATE")) settings.createErrno = atoi(e);
}

// 0, 1 or 2 as for `watched`, for a path relative to dirfd.
int KindOfPath(int dirfd, const char* path) {
    Load();
    if (settings.directory[0] == '\0' || path == nullptr) return 0;
    if (path[0] != '/' && dirfd != AT_FDCWD) {
        // Relative to an open directory: watched when that is the directory.
        return dirfd >= 0 && dirfd < kMaxDescriptors && watched[dirfd] == 2 ? 1 : 0;
    }
    char absolute[PATH_MAX * 2];
    if (path[0] == '/') {
        snprintf(absolute, sizeof absolute, "%s", path);
    } else {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd) == nullptr) return 0;
        snprintf(absolute, sizeof absolute, "%s/%s", cwd, path);
    }
    // "./NAME" and "dir/." name what "NAME" and "dir" do.
    for (char* dot; (dot = strstr(absolute, "/./")) != nullptr;) memmove(dot, dot + 2, strlen(dot + 2) + 1);
    size_t length = strlen(absolute);
    if (length > 2 && strcmp(absolute + length - 2, "/.") == 0) absolute[length -= 2] = '\0';
    while (length > 1 && absolute[length - 1] == '/') absolute[--length] = '\0';
    if (strcmp(absolute, settings.directory) == 0) return 2;
    char* slash = strrchr(absolute, '/');
    if (slash == nullptr) return 0;
    *slash = '\0';
    return strcmp(absolute, settings.directory) == 0 ? 1 : 0;
}

int KindOfDescriptor(int fd) { return fd >= 0 && fd < kMaxDescriptors ? watched[fd] : 0; }

void Report(const char* call, int kind) {
    if (settings.report[0] == '\0') return;
    const int fd =
        Real<int (*)(const char*, int, ...)>("open")(settings.report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char line[128];
    const int length = snprintf(line, sizeof line, "%s %s\n", call, kind == 2 ? "directory" : "file");
    if (Real<ssize_t (*)(int, const void*, size_t)>("write")(fd, line, static_cast<size_t>(length)) < 0) {
        // Nothing more to do: the test then sees an empty report.
    }
    Real<int (*)(int)>("close")(fd);
}

// The other program's append, past the watch and without a lock.
void AppendAsAnotherProgram() {
    if (settings.appendFile[0] == '\0') return;
    const int fd = Real<int (*)(const char*, int, ...)>("open")(settings.appendFile,
                                                                O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (Real<ssize_t (*)(int, const void*, size_t)>("write")(fd, settings.appendText, strlen(settings.appendText)) <
        0) {
        // The test then finds the file without the other program's bytes.
    }
    Real<int (*)(int)>("close")(fd);
}

// True when this watched call is the one to fail; errno is then set.
bool FailsNow(const char* call, int kind, bool startsSave) {
    if (kind == 0) return false;
    if (startsSave) started = true;
    if (!started || settings.failCall <= 0) return false;
    if (++counted != settings.failCall) return false;
    Report(call, kind);
    AppendAsAnotherProgram();
    if (settings.kill) raise(SIGKILL);
    errno = settings.failErrno;
    return true;
}

bool Writes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}
bool Creates(int flags) { return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

void Track(int fd, int kind) {
    if (fd >= 0 && fd < kMaxDescriptors) watched[fd] = static_cast<unsigned char>(kind);
}

int OpenAt(int dirfd, const char* path, int flags, mode_t mode) {
    static auto real = Real<int (*)(int, const char*, int, ...)>("openat");
    int kind = KindOfPath(dirfd, path);
    // O_TMPFILE names the directory but makes a file in it.
    if ((flags & O_TMPFILE) == O_TMPFILE && kind == 2) kind = 1;
    if (kind != 0 && Creates(flags) && settings.createErrno != 0) {
        errno = settings.createErrno;
        return -1;
    }
    if (FailsNow("open", kind, Writes(flags))) return -1;
    const int fd = real(dirfd, path, flags, mode);
    Track(fd, kind);
    return fd;
}

mode_t ModeOf(int flags, va_list args) { return Creates(flags) ? static_cast<mode_t>(va_arg(args, int)) : 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenAt(AT_FDCWD, path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenAt(AT_FDCWD, path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenAt(dirfd, path, flags, mode);
}
int openat64(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenAt(dirfd, path, flags, mode);
}
int creat(const char* path, mode_t mode) { return OpenAt(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode); }

ssize_t write(int fd, const void* data, size_t size) {
    static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    if (FailsNow("write", KindOfDescriptor(fd), false)) return -1;
    return real(fd, data, size);
}
ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
    static auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (FailsNow("pwrite", KindOfDescriptor(fd), false)) return -1;
    return real(fd, data, size, at);
}
ssize_t pwrite64(int fd, const void* data, size_t size, off_t at) { return pwrite(fd, data, size, at); }
int fsync(int fd) {
    static auto real = Real<int (*)(int)>("fsync");
    if (FailsNow("fsync", KindOfDescriptor(fd), false)) return -1;
    return real(fd);
}
int fdatasync(int fd) {
    static auto real = Real<int (*)(int)>("fdatasync");
    if (FailsNow("fdatasync", KindOfDescriptor(fd), false)) return -1;
    return real(fd);
}
int ftruncate(int fd, off_t length) {
    static auto real = Real<int (*)(int, off_t)>("ftruncate");
    if (FailsNow("ftruncate", KindOfDescriptor(fd), false)) return -1;
    return real(fd, length);
}
int ftruncate64(int fd, off_t length) { return ftruncate(fd, length); }
int fchmod(int fd, mode_t mode) {
    static auto real = Real<int (*)(int, mode_t)>("fchmod");
    if (FailsNow("fchmod", KindOfDescriptor(fd), false)) return -1;
    return real(fd, mode);
}
int fchown(int fd, uid_t owner, gid_t group) {
    static auto real = Real<int (*)(int, uid_t, gid_t)>("fchown");
    if (FailsNow("fchown", KindOfDescriptor(fd), false)) return -1;
    return real(fd, owner, group);
}
int close(int fd) {
    static auto real = Real<int (*)(int)>("close");
    const int kind = KindOfDescriptor(fd);
    Track(fd, 0);
    // Linux closes the descriptor even when close reports an error.
    const bool fails = FailsNow("close", kind, false);
    const int error = errno;
    const int result = real(fd);
    if (!fails) return result;
    errno = error;
    return -1;
}
int renameat2(int olddirfd, const char* from, int newdirfd, const char* to, unsigned int flags) {
    static auto real = Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    const int kind = KindOfPath(olddirfd, from) | KindOfPath(newdirfd, to);
    if (FailsNow("rename", kind, true)) return -1;
    return real(olddirfd, from, newdirfd, to, flags);
}
int renameat(int olddirfd, const char* from, int newdirfd, const char* to) {
    return renameat2(olddirfd, from, newdirfd, to, 0);
}
int rename(const char* from, const char* to) { return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0); }
int linkat(int olddirfd, const char* from, int newdirfd, const char* to, int flags) {
    static auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (FailsNow("link", KindOfPath(newdirfd, to), true)) return -1;
    return real(olddirfd, from, newdirfd, to, flags);
}
int link(const char* from, const char* to) { return linkat(AT_FDCWD, from, AT_FDCWD, to, 0); }
int unlinkat(int dirfd, const char* path, int flags) {
    static auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    if (FailsNow("unlink", KindOfPath(dirfd, path), true)) return -1;
    return real(dirfd, path, flags);
}
int unlink(const char* path) { return unlinkat(AT_FDCWD, path, 0); }

}  // extern "C"
