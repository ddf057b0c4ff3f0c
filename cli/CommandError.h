#pragma once
// A command refused: bad input or a file it will not write. The message is
// for standard error; nothing has been written when it is thrown.
#include <stdexcept>
#include <string>

class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};
