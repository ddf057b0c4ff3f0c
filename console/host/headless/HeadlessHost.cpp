/*
 * Plays a script of input against the keyboard and mouse and records what the program shows. The
 * Add methods append closures to script_, and Pump runs one from the front per call. CharAt,
 * AttrAt and RowText read the console's live display, whereas Present stores a copy of the frame.
 */
#include "console/host/headless/HeadlessHost.h"

#include "console/core/Console.h"

ScriptExhausted::ScriptExhausted() : std::logic_error("the screen asked for more input than the script holds") {}

HeadlessHost::HeadlessHost(HeadlessOptions options) : options_(options) {}

void HeadlessHost::AddKey(uint8_t ch) {
    script_.push_back([ch](Keyboard& keys, MouseDriver&) { keys.PushChar(ch); });
}

void HeadlessHost::AddExtended(uint8_t scan) {
    // Both bytes arrive in the same Pump, so the 0 is not left waiting for its scan code.
    script_.push_back([scan](Keyboard& keys, MouseDriver&) { keys.PushExtended(scan); });
}

void HeadlessHost::AddKeys(std::string_view chars) {
    for (char ch : chars) AddKey(static_cast<uint8_t>(ch));
}

void HeadlessHost::AddEvent(const KeyEvent& event) {
    // Press runs at delivery, so a Key::Break discards the keys waiting at that point of the
    // script.
    script_.push_back([event](Keyboard& keys, MouseDriver&) { keys.Press(event); });
}

void HeadlessHost::AddPointer(int column, int row, uint8_t buttons) {
    script_.push_back([column, row, buttons](Keyboard&, MouseDriver& mouse) { mouse.Report(column, row, buttons); });
}

void HeadlessHost::AddAction(std::function<void()> action) {
    script_.push_back([action = std::move(action)](Keyboard&, MouseDriver&) { action(); });
}

uint8_t HeadlessHost::CharAt(int x, int y) const { return Console::Vga().Char(x, y); }
uint8_t HeadlessHost::AttrAt(int x, int y) const { return Console::Vga().Attr(x, y); }

std::string HeadlessHost::RowText(int y) const {
    std::string row;
    // Columns count from 1.
    for (int x = 1; x <= Display::kColumns; ++x) row += static_cast<char>(CharAt(x, y));
    return row;
}

std::vector<std::string> HeadlessHost::Lines() const {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : output_) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    // Text after the last '\n' counts as a line, but a closing '\n' adds no empty one.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void HeadlessHost::Present(const Display& display, const MouseDriver&) {
    lastFrame_ = display;
    ++presents_;
}

bool HeadlessHost::Pump(int, Keyboard& keys, MouseDriver& mouse) {
    if (script_.empty()) {
        // Keys still waiting can satisfy the program, so an empty script is an error only once the
        // keyboard queue is empty too.
        if (keys.HasKey()) return false;
        throw ScriptExhausted();
    }
    Item item = std::move(script_.front());
    // The item leaves the script before it runs, so an action may add further input, and
    // ScriptLeft no longer counts the running item.
    script_.pop_front();
    item(keys, mouse);
    return true;
}

void HeadlessHost::Restore() {
    screenMode_ = false;
    restored_ = true;
}
