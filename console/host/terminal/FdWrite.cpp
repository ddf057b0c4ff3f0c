/*
 * Advances through the buffer by what each write takes; errors other than EINTR and EAGAIN end it
 * with false.
 */
#include "console/host/terminal/FdWrite.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                // Someone left the terminal non-blocking: wait until it takes more.
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
                // Ready or timed out after 100 ms, write decides again.
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
