#pragma once
// The small text helpers and the two halves of an attribute.
#include <cstdint>
#include <string>
#include <string_view>

std::string Capitalised(std::string_view text, bool lowerRest);
char LowerChar(char ch);
std::string UpperText(std::string_view text);
int Foreground(uint8_t attr);
int Background(uint8_t attr);
std::string WithBackslash(std::string_view path);
