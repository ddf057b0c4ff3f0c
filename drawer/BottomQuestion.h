#pragma once
// The drawer's questions, each in a box over the bottom three rows, as the
// save dialog asks its own.
#include <string>
#include <string_view>

// The question in its box, the cursor behind it.
void ShowQuestion(int screenRows, std::string_view question);
// The first letter of letters on Enter, the letter typed (in capitals), or
// 0 on Esc; other keys are ignored.
char AskLetter(int screenRows, std::string_view question, std::string_view letters);
// True only for Y.
bool AskYesNo(int screenRows, std::string_view question);
// A line edited behind the question; Esc gives back what it started as.
std::string AskText(int screenRows, std::string_view question, std::string text, int maxLength);
// Says something and waits for a key.
void Tell(int screenRows, std::string_view message);
