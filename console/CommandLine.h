#pragma once
// The command line every program understands: --help and --version, and
// the options a program adds to them. Without arguments a program just runs.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int kExitUsage = 2;

struct ProgramOption {
    std::string_view name;  // as typed: "--window"
    std::string_view help;  // one line for --help
    // The value's name for one that takes a value ("DIR"), given as the
    // next argument or after "=".
    std::string_view value = {};
};

struct ProgramUsage {
    std::string_view command;                     // "VEX"
    std::string_view purpose;                     // what the program does, for --help; lines end in "\n"
    std::span<const ProgramOption> options = {};  // its own, besides --help and --version
    std::string_view manual = {};                 // its manual page, when not named as the command
};

struct CommandLine {
    // Set when the program ends before it starts: 0 after --help or
    // --version, kExitUsage after an argument it does not know.
    std::optional<int> exitCode;
    std::string reply;                     // for standard output after 0, standard error otherwise
    std::vector<std::string_view> chosen;  // the program's own options given
    // The values of those that take one, in the order of chosen; the last one counts.
    std::vector<std::pair<std::string_view, std::string>> values;

    bool Has(std::string_view option) const;
    std::optional<std::string> Value(std::string_view option) const;
};

// argv as main has it; its first element is the program's name.
CommandLine ReadCommandLine(const ProgramUsage& usage, int argc, char* const* argv);
// Prints the reply where it belongs and returns the exit code, for a
// command line that ends the program.
int PrintReply(const CommandLine& line);
