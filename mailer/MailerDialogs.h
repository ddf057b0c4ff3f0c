#pragma once
// The mailer's boxes over the composer or the main menu.
#include <cstdint>
#include <string>
#include <string_view>

// The save slot that keeps the composer while a box or the list covers it.
inline constexpr int kDialogSlot = 2;

// Why there is no one to write to, until a key is pressed.
void NoOneToWriteTo(std::string_view reason);
// The composer's keys, until a key is pressed. Leaves the screen as it was.
void KeyHelp();
// Asks for a gift's amount and returns it as plain decimal text, pulled
// into low..high; a text that is no 32-bit number counts as 0. The field
// has room for either bound, minus sign and all. Leaves the screen as it was.
std::string EnterAmount(int32_t low, int32_t high);
