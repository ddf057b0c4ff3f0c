/*
 * Declares conversions between numbers and text, together with helpers for letter case, colour
 * attributes and paths.
 */
#pragma once
// Number texts and the small text helpers.
#include <cstdint>
#include <string>
#include <string_view>

std::string NumberText(int32_t value);
// EditNumber depends on this reading back what NumberText wrote, after the user has edited it.
int32_t NumberValue(std::string_view text);
std::string PaddedNumber(int32_t value, int width, char padChar);
std::string GroupedNumber(int64_t value);
std::string Capitalised(std::string_view text, bool lowerRest);
char LowerChar(char ch);
std::string UpperText(std::string_view text);
int Foreground(uint8_t attr);
int Background(uint8_t attr);
std::string WithBackslash(std::string_view path);
