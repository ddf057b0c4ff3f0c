#pragma once
// A command's standard output is its result: a backup written by
// `VEX players export > file` onto a full disk must not end as success.
// While a StandardOutput lives, std::cout writes to file descriptor 1
// through it, and the first failed write is remembered with its reason.
#include <array>
#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

class StandardOutput : public std::streambuf {
public:
    StandardOutput();
    ~StandardOutput() override;
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Writes what is held; the reason the output was lost, if it was. A
    // reader that closed its pipe (| head) is no failure to report: by then
    // SIGPIPE has ended the program, or, when it is ignored, this says
    // "reader gone" and the command ends quietly.
    std::optional<std::string> Finish();
    static constexpr const char* kReaderGone = "reader gone";

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    std::array<char, 1 << 16> buffer{};
    std::streambuf* replaced = nullptr;
    int error = 0;
};

// Closes file descriptor 1, which is where some file systems report a
// failed write; the reason when it failed.
std::optional<std::string> StandardOutputClosed();
