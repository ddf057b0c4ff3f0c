#pragma once
// The only place that does terminal or window I/O. Chosen once at start.
#include <cstdio>
#include <string>
#include <string_view>

#include "console/core/Display.h"
#include "console/core/Keyboard.h"
#include "console/core/MouseDriver.h"

class Host {
public:
    virtual ~Host() = default;

    // Rows of the text mode, 25..50; fixed for the run.
    virtual int Rows() = 0;
    // True when the host can show a colour text screen (the display check).
    virtual bool IsColourDisplay() = 0;
    // Buttons of the pointing device, 0 when there is none.
    virtual int MouseButtonCount() = 0;
    // The display as the adapter starts, beyond the console's defaults: a
    // window shows a character set before the program loads one.
    virtual void PowerOn(Display&) {}

    // Teletype text written before the first full-screen operation, with the
    // program's own line ends ("\r\n" and "\n"); the host writes its own.
    virtual void LineOutput(std::string_view text) = 0;
    // The same, for lines that say why the program cannot go on: a terminal
    // puts them on standard error.
    virtual void FailureOutput(std::string_view text) { LineOutput(text); }
    // The first full-screen operation: switch to screen mode (idempotent).
    virtual void EnterScreenMode() = 0;
    bool InScreenMode() const { return screenMode_; }

    // Show the display as it is now (only what changed since the last call).
    virtual void Present(const Display& display, const MouseDriver& mouse) = 0;
    // Deliver waiting key and pointer events, waiting at most timeoutMs for
    // the first one (a negative timeout: until one comes or a signal does).
    // Returns true when anything arrived.
    virtual bool Pump(int timeoutMs, Keyboard& keys, MouseDriver& mouse) = 0;

    virtual void Beep() = 0;
    // The program ends normally and gives the user back the screen it started
    // on (Screen.Done); the host may then also take away its line-mode text.
    virtual void RestoreStartScreen() {}
    // Give back everything the host changed (terminal modes, screen).
    virtual void Restore() = 0;
    // The run-time error report, said after Restore as the program ends.
    virtual void ErrorReport(std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }

protected:
    bool screenMode_ = false;
};
