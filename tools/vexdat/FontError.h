#pragma once
// A font file that cannot give VEX.DAT what it needs; the build stops.
#include <stdexcept>

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
