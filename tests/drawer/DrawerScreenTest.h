#pragma once
// The drawer on the headless host: scripted keys, a LORD directory of our
// own menu files, and the screen and files checked afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/KeyReader.h"
#include "console/Startup.h"
#include "console/VideoControl.h"
#include "console/host/headless/HeadlessHost.h"
#include "drawer/MenuDrawer.h"
#include "files/LordDirectory.h"
#include "tests/support/ToolScreenTest.h"

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class DrawerScreenTest : public ToolScreenTest {
protected:
    void SetUp() override {
        editorFont_.fill(0x11);
        standardFont_.fill(0x22);
    }
    void Start(int rows = 25) {
        StartConsole(rows);
        LoadFont(standardFont_.data(), 4095);
    }
    void WriteTxt(const std::string& text) const { dir_.Write("LORDTXT.DAT", Bytes(text)); }
    std::string File(const std::string& name) const {
        const std::vector<uint8_t> bytes = dir_.Read(name);
        return {bytes.begin(), bytes.end()};
    }
    void Keys(std::initializer_list<PcKey> keys) {
        for (const PcKey& key : keys) {
            if (key.extended)
                host_->AddExtended(key.code);
            else
                host_->AddKey(key.code);
        }
    }
    DrawerFonts Fonts() const { return {&editorFont_, &standardFont_}; }
    void RunDrawer() {
        MenuDrawer drawer(State());
        drawer.Init(Fonts());
        drawer.Run();
    }
    // Runs until the script is used up, to look at the screen in the middle of a run.
    void RunUntilScriptEnds() { EXPECT_THROW(RunDrawer(), ScriptExhausted); }

    FontGlyphs editorFont_{}, standardFont_{};
};

inline PcKey Ext(uint8_t scan) { return {scan, true}; }
inline PcKey Ch(uint8_t ch) { return {ch, false}; }
