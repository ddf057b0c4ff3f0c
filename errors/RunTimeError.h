#pragma once
// The run-time error every layer raises for a failed file operation: its
// number is what the program ends with (see RunProgram).
#include <stdexcept>
#include <string>

class RunTimeError : public std::runtime_error {
public:
    RunTimeError(int number, const std::string& detail, int cause = 0)
        : std::runtime_error(detail), number_(number), cause_(cause) {}
    int Number() const { return number_; }
    // The host's error number behind it (no space left, say); 0 when there is none.
    int Cause() const { return cause_; }

private:
    int number_;
    int cause_;
};

// Error number for a file shorter than its records.
inline constexpr int kErrorReadPastEnd = 100;
// Error number for an allocation that failed.
inline constexpr int kErrorOutOfMemory = 203;
