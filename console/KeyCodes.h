/*
 * Names the one-byte codes that key handlers compare against, in two sets whose numbers overlap. A
 * nonzero code read first is a character; a 0 read first means that the next code belongs to the
 * kScan set. So 25 is kKeyCtrlY by itself but kScanAltP after a 0, and a handler must know which
 * half it holds before it compares.
 */
#pragma once
// The key codes the screens act on: character codes, and the extended
// (scan) codes that follow a 0.
#include <cstdint>

inline constexpr uint8_t kKeyBackspace = 8;
inline constexpr uint8_t kKeyEnter = 13;
inline constexpr uint8_t kKeyCtrlY = 25;
inline constexpr uint8_t kKeyCtrlZ = 26;
inline constexpr uint8_t kKeyEsc = 27;

// Alt with a letter is numbered by the key's place on the keyboard, not by the alphabet: 16 to 25
// from Q to P, 30 to 38 from A to L, 44 to 50 from Z to M. A letter's code cannot be reckoned from
// its character.
inline constexpr uint8_t kScanAltQ = 16;
inline constexpr uint8_t kScanAltW = 17;
inline constexpr uint8_t kScanAltE = 18;
inline constexpr uint8_t kScanAltR = 19;
inline constexpr uint8_t kScanAltT = 20;
inline constexpr uint8_t kScanAltY = 21;
inline constexpr uint8_t kScanAltU = 22;
inline constexpr uint8_t kScanAltI = 23;
inline constexpr uint8_t kScanAltO = 24;
inline constexpr uint8_t kScanAltP = 25;
inline constexpr uint8_t kScanAltA = 30;
inline constexpr uint8_t kScanAltS = 31;
inline constexpr uint8_t kScanAltD = 32;
inline constexpr uint8_t kScanAltF = 33;
inline constexpr uint8_t kScanAltG = 34;
inline constexpr uint8_t kScanAltH = 35;
inline constexpr uint8_t kScanAltJ = 36;
inline constexpr uint8_t kScanAltK = 37;
inline constexpr uint8_t kScanAltL = 38;
inline constexpr uint8_t kScanAltZ = 44;
inline constexpr uint8_t kScanAltX = 45;
inline constexpr uint8_t kScanAltC = 46;
inline constexpr uint8_t kScanAltV = 47;
inline constexpr uint8_t kScanAltB = 48;
inline constexpr uint8_t kScanAltN = 49;
inline constexpr uint8_t kScanAltM = 50;
inline constexpr uint8_t kScanF1 = 59;  // F2 to F9 follow
inline constexpr uint8_t kScanF2 = 60;
inline constexpr uint8_t kScanF3 = 61;
inline constexpr uint8_t kScanF4 = 62;
inline constexpr uint8_t kScanF5 = 63;
inline constexpr uint8_t kScanF10 = 68;
inline constexpr uint8_t kScanHome = 71;
inline constexpr uint8_t kScanUp = 72;
inline constexpr uint8_t kScanPgUp = 73;
inline constexpr uint8_t kScanLeft = 75;
inline constexpr uint8_t kScanRight = 77;
inline constexpr uint8_t kScanEnd = 79;
inline constexpr uint8_t kScanDown = 80;
inline constexpr uint8_t kScanPgDn = 81;
inline constexpr uint8_t kScanIns = 82;
inline constexpr uint8_t kScanDel = 83;
// Function keys with Shift, Ctrl or Alt run upwards from their F1 code: Alt with F3 is 104 + 2 =
// 106.
inline constexpr uint8_t kScanShiftF1 = 84;
inline constexpr uint8_t kScanShiftF10 = 93;
inline constexpr uint8_t kScanCtrlF1 = 94;
inline constexpr uint8_t kScanCtrlF5 = 98;
inline constexpr uint8_t kScanAltF1 = 104;
inline constexpr uint8_t kScanAltF10 = 113;
inline constexpr uint8_t kScanCtrlLeft = 115;
inline constexpr uint8_t kScanCtrlRight = 116;
inline constexpr uint8_t kScanCtrlUp = 141;
inline constexpr uint8_t kScanCtrlDown = 145;
