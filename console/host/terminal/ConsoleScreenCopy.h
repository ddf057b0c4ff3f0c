#pragma once
// The Linux console has no alternate screen. What it showed before we
// started is read from its screen device (/dev/vcsaN: rows, columns, cursor,
// then a character and an attribute per cell) and written back at the end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ConsoleScreenCopy {
public:
    // "/dev/vcsaN" for the virtual console "/dev/ttyN"; "" for any other terminal.
    static std::string DeviceForTty(std::string_view ttyName);
    // The device's contents; an empty copy when it cannot be read.
    static ConsoleScreenCopy Take(const std::string& device);

    bool Empty() const { return bytes_.empty(); }
    // Writes the copy back, cursor included, when the console still has the
    // size it had; false when nothing was written.
    bool PutBack(const std::string& device) const;

private:
    std::vector<uint8_t> bytes_;
};
