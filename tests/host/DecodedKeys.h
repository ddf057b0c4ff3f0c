#pragma once
// Test helpers: PC codes as the program reads them, and input bytes made
// readable for failure messages.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/Keyboard.h"

// Ctrl-Break puts no code in the key buffer; the program ends instead.
inline constexpr int kCtrlBreak = -2;

// {ch}, {0, scan}, {kCtrlBreak}, or nothing when the key has no code.
inline void AppendCodes(std::vector<int>& codes, const KeyEvent& event) {
    if (event.key == Key::Break) {
        codes.push_back(kCtrlBreak);
        return;
    }
    PcCode code = TranslateKey(event);
    if (!code.valid) return;
    codes.push_back(code.ch);
    if (code.ch == 0) codes.push_back(code.scan);
}

inline std::vector<int> CodesOf(const KeyEvent& event) {
    std::vector<int> codes;
    AppendCodes(codes, event);
    return codes;
}

inline std::string Escaped(std::string_view bytes) {
    std::string text;
    for (unsigned char b : bytes) {
        if (b == 0x1B) {
            text += "ESC ";
        } else if (b < 0x20 || b >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X ", b);
            text += hex;
        } else {
            text += static_cast<char>(b);
            text += ' ';
        }
    }
    return text;
}
