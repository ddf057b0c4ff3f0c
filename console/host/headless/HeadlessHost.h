#pragma once
// A host without a terminal, for tests: input comes from a script, output
// is kept for the test to read, and a screen that asks for more input than
// the script holds fails at once instead of waiting.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/Display.h"
#include "console/core/Host.h"
#include "console/core/KeyEvent.h"

struct HeadlessOptions {
    int rows = 25;
    bool colourDisplay = true;
    int mouseButtons = 3;  // 0: no pointing device
    // The character set the display starts with, as a VGA's own; none (all
    // blank) unless given.
    std::optional<std::array<uint8_t, Display::kFontBytes>> powerOnFont{};
};

class ScriptExhausted : public std::logic_error {
public:
    ScriptExhausted();
};

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(HeadlessOptions options = {});

    // Script. Each item is one Pump's worth of input, delivered in order.
    // Bytes as a terminal sends them, decoded as the terminal host does; a
    // trailing lone ESC counts as the Esc key.
    void AddBytes(std::string_view terminalBytes);
    void AddKey(uint8_t ch);               // one PC character code
    void AddExtended(uint8_t scan);        // 0 and a scan code
    void AddKeys(std::string_view chars);  // one item per character
    void AddEvent(const KeyEvent& event);  // a key as a host sees it (Key::Break too)
    void AddPointer(int column, int row, uint8_t buttons);
    // Runs action when the program reaches this point of the script: what
    // another program does meanwhile, such as the game changing a file.
    void AddAction(std::function<void()> action);
    size_t ScriptLeft() const { return script_.size(); }

    // What the program showed and said. Cells are read from the live display.
    uint8_t CharAt(int x, int y) const;
    uint8_t AttrAt(int x, int y) const;
    std::string RowText(int y) const;  // the row's 80 CP437 bytes
    // The display as it was at the latest Present (what the user last saw).
    const Display& LastFrame() const { return lastFrame_; }
    int Presents() const { return presents_; }
    int Beeps() const { return beeps_; }
    // Teletype output before screen mode, split at line ends ("\r" dropped).
    std::vector<std::string> Lines() const;
    bool Restored() const { return restored_; }
    // Draws the live display through its font, palette and cell width.
    void RenderPng(const std::string& path) const;

    int Rows() override { return options_.rows; }
    bool IsColourDisplay() override { return options_.colourDisplay; }
    int MouseButtonCount() override { return options_.mouseButtons; }
    void PowerOn(Display& display) override {
        if (options_.powerOnFont) display.font = *options_.powerOnFont;
    }
    void LineOutput(std::string_view text) override { output_ += text; }
    void EnterScreenMode() override { screenMode_ = true; }
    void Present(const Display& display, const MouseDriver& mouse) override;
    bool Pump(int timeoutMs, Keyboard& keys, MouseDriver& mouse) override;
    void Beep() override { ++beeps_; }
    void Restore() override;

private:
    using Item = std::function<void(Keyboard&, MouseDriver&)>;

    HeadlessOptions options_;
    std::deque<Item> script_;
    Display lastFrame_{};
    std::string output_;
    int presents_ = 0;
    int beeps_ = 0;
    bool restored_ = false;
};
