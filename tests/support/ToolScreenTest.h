#pragma once
// A screen on the headless host: a fresh console of the given rows and mouse
// buttons, a LORD directory of the test's own and an editor's folder beside
// it for the tools' own files, scripted keys and the cells read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/Mouse.h"
#include "console/Startup.h"
#include "console/Teletype.h"
#include "console/host/headless/HeadlessHost.h"
#include "files/LordDirectory.h"
#include "tests/support/TestDirectory.h"

class ToolScreenTest : public testing::Test {
protected:
    // The console as a program starts it, the whole screen as the text
    // window and this test's folder as the LORD directory.
    void StartConsole(int rows, int mouseButtons = 0) {
        host_ = std::make_unique<HeadlessHost>(HeadlessOptions{rows, true, mouseButtons});
        StartProgramConsole(*host_);
        SetTextWindow(1, 1, 80, rows);
        SetLordDirectory(dir_.Path() + "/");
    }
    // The mouse as the main menu leaves it for a tool.
    static void StartMouse(int mouseButtons) {
        Mouse::Init();
        MousePresent = mouseButtons > 0;
    }
    // The folder the tools keep their own files in: the editor's folder.
    StateFolder State() const { return editor_.AsStateFolder(); }
    // A tool's whole run: Init, Run and Done, the tool made with the state folder and made.
    template <class Tool, class... Made>
    void RunTool(const Made&... made) const {
        Tool tool(State(), made...);
        tool.Init();
        tool.Run();
        tool.Done();
    }
    // Runs a tool until the script is used up, to look at the screen in the middle of a run.
    template <class Tool, class... Made>
    void RunToolUntilScriptEnds(const Made&... made) const {
        Tool tool(State(), made...);
        tool.Init();
        EXPECT_THROW(tool.Run(), ScriptExhausted);
    }
    std::string Text(int x, int y, size_t length) const {
        return host_->RowText(y).substr(static_cast<size_t>(x - 1), length);
    }

    TestDirectory dir_;
    TestDirectory editor_;  // the editor's own folder, beside VEX.CFG
    std::unique_ptr<HeadlessHost> host_;
};
