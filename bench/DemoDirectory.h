#pragma once
// A scratch directory holding what the demo holds: VEX.CFG, VEX.DAT and a
// LORD directory with players, monsters and menus, made by the demo maker.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/support/TestDirectory.h"

class DemoDirectory : public TestDirectory {
public:
    DemoDirectory() {
        const std::string bin = VEX_BIN_DIR;
        std::string make = bin + "/make-demo '" + Path() + "' >/dev/null";
        std::string copy = "cp '" + bin + "/VEX.DAT' '" + Path() + "/'";
        if (std::system(make.c_str()) != 0 || std::system(copy.c_str()) != 0) {
            throw std::runtime_error("cannot make the demo directory");
        }
    }
};
