/*
 * Declares conversions from integers to plain, padded or grouped text and back.
 */
#pragma once
// Numbers as texts and back.
#include <cstdint>
#include <string>
#include <string_view>

std::string NumberText(int32_t value);
int32_t NumberValue(std::string_view text);
std::string PaddedNumber(int32_t value, int width, char padChar);
std::string GroupedNumber(int64_t value);
