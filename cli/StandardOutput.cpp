/*
 * Puts a 64 KiB buffer under std::cout and empties it with write, keeping the first errno. The
 * constructor swaps the buffer in and the destructor swaps the old one back. In between, overflow,
 * sync and Finish all go through Drain.
 */
#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

StandardOutput::StandardOutput() {
    setp(buffer.data(), buffer.data() + buffer.size());
    replaced = std::cout.rdbuf(this);
}

StandardOutput::~StandardOutput() {
    Drain();
    std::cout.rdbuf(replaced);
    std::cout.clear();
}

bool StandardOutput::Drain() {
    const char* at = pbase();
    while (error == 0 && at < pptr()) {
        const ssize_t written = ::write(STDOUT_FILENO, at, static_cast<size_t>(pptr() - at));
        // A write may take only part: of 10 bytes held with 4 written, the next turn sends 6.
        if (written >= 0)
            at += written;
        else if (errno != EINTR)
            error = errno;
    }
    // After a failure the rest is dropped: nothing later could be whole.
    setp(buffer.data(), buffer.data() + buffer.size());
    return error == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // The buffer was just emptied, so c fits.
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int StandardOutput::sync() { return Drain() ? 0 : -1; }

std::optional<std::string> StandardOutput::Finish() {
    std::cout.flush();
    Drain();
    if (error == 0) return std::nullopt;
    if (error == EPIPE) return kReaderGone;
    return std::strerror(error);
}

std::optional<std::string> StandardOutputClosed() {
    // EINTR counts as closed, since Linux has released the descriptor by then.
    if (::close(STDOUT_FILENO) == 0 || errno == EINTR) return std::nullopt;
    return std::strerror(errno);
}
