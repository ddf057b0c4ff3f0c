#pragma once
// The key codes the screens act on: character codes, and the extended
// (scan) codes that follow a 0.
#include <cstdint>

inline constexpr uint8_t kKeyBackspace = 8;
inline constexpr uint8_t kKeyEnter = 13;
inline constexpr uint8_t kKeyCtrlZ = 26;
inline constexpr uint8_t kKeyEsc = 27;

inline constexpr uint8_t kScanAltX = 45;
inline constexpr uint8_t kScanF1 = 59;  // F2 to F10 follow
inline constexpr uint8_t kScanHome = 71;
inline constexpr uint8_t kScanUp = 72;
inline constexpr uint8_t kScanLeft = 75;
inline constexpr uint8_t kScanRight = 77;
inline constexpr uint8_t kScanEnd = 79;
inline constexpr uint8_t kScanDown = 80;
inline constexpr uint8_t kScanIns = 82;
inline constexpr uint8_t kScanDel = 83;
