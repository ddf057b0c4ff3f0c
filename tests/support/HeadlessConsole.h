#pragma once
// A test fixture that starts a fresh console on a headless host, as each
// program does at start.
#include <gtest/gtest.h>

#include "console/Startup.h"
#include "console/host/headless/HeadlessHost.h"

class HeadlessConsole : public ::testing::Test {
protected:
    explicit HeadlessConsole(HeadlessOptions options = {}) : host(options) { StartProgramConsole(host); }
    // Starts again on a host of other rows, buttons or display.
    void Restart(HeadlessOptions options) {
        host = HeadlessHost(options);
        StartProgramConsole(host);
    }

    HeadlessHost host;
};
