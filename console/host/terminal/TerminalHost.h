#pragma once
// The host users get: a real terminal on standard input and output. Plain
// lines until the first full-screen operation, then raw input on the
// alternate screen; everything it changed comes back however the program ends.
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <termios.h>
#include <vector>

#include "console/core/Host.h"
#include "console/host/terminal/ConsoleScreenCopy.h"
#include "console/host/vt/FrameWriter.h"
#include "console/host/vt/KeyDecoder.h"
#include "console/host/vt/StartupQueries.h"
#include "console/host/vt/TerminalModes.h"
#include "console/host/vt/TerminalPalette.h"
#include "console/host/vt/TerminalTraits.h"

class TerminalHost : public Host {
public:
    TerminalHost();
    ~TerminalHost() override;

    int Rows() override { return rows_; }
    bool IsColourDisplay() override;
    int MouseButtonCount() override { return traits_.mouseButtons; }

    void LineOutput(std::string_view text) override;
    void FailureOutput(std::string_view text) override;
    void EnterScreenMode() override;
    void Present(const Display& display, const MouseDriver& mouse) override;
    bool Pump(int timeoutMs, Keyboard& keys, MouseDriver& mouse) override;
    void Beep() override;
    void RestoreStartScreen() override { eraseLineOutput_ = true; }
    void Restore() override;

private:
    using Clock = std::chrono::steady_clock;

    void Write(std::string_view bytes);
    void ReadSize();
    void SetUpAgain();
    // The start-up queries go out with the first frame and their answers
    // are taken as they come, so the screen shows without waiting a round
    // trip (a whole network one over SSH) for them.
    void Ask(const StartupQuestions& questions);
    // Takes the answers out of events; true once they are all in and the
    // screen must be drawn again in what they tell.
    bool TakeAnswers(std::vector<InputEvent>& events);
    // Waits out answers still to come, as on the way out.
    void AwaitAnswers();
    void UseAnswers();
    // The terminal takes OSC 4: its slots show the text colours exactly and get these back.
    void TakeSlots(const SlotColours& slots);
    void Drain();
    // Reads what is waiting into the decoder; false when the terminal is gone.
    bool ReadInput(std::vector<InputEvent>& events);
    [[noreturn]] static void TerminalGone();
    bool Deliver(const std::vector<InputEvent>& events, Keyboard& keys, MouseDriver& mouse);
    // The window cannot show the mode: the size notice stands instead.
    bool TooSmall() const { return columns_ < Display::kColumns || terminalRows_ < rows_; }

    int in_ = 0;
    int out_ = 1;
    TerminalTraits traits_;
    int rows_ = 25;
    int columns_ = 80;
    int terminalRows_ = 25;
    bool haveTermios_ = false;
    termios original_{};
    termios raw_{};
    ModeSet modes_;
    FrameWriter writer_;
    PaletteWriter palette_;
    KeyDecoder decoder_;
    std::optional<StartupAnswers> answers_;  // while the start-up queries are out
    Clock::time_point answersDue_{};
    std::deque<InputEvent> held_;  // input that came while the window was too small
    Clock::time_point lastInput_{};
    bool noticeShown_ = false;
    int lineOutputRows_ = 0;  // line ends written before screen mode
    bool eraseLineOutput_ = false;
    std::string consoleDevice_;      // the Linux console's screen device, if we may read it
    ConsoleScreenCopy startScreen_;  // what that console showed when we started
};

std::unique_ptr<Host> MakeTerminalHost();
