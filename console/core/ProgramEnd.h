#pragma once
// The ways a program ends early: a run-time error carrying its number, and
// Ctrl-Break. Each program's main runs its body through RunProgram.
#include <functional>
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

struct CtrlBreak {};

// Error number for a file shorter than its records.
inline constexpr int kErrorReadPastEnd = 100;
// Error number for an allocation that failed.
inline constexpr int kErrorOutOfMemory = 203;

// Runs body and returns its exit code. A RunTimeError restores the host and
// prints "Runtime error N: detail", the detail's control bytes made visible;
// a failed allocation is error 203; CtrlBreak restores the host, prints "^C"
// and returns 255.
int RunProgram(const std::function<int()>& body);
