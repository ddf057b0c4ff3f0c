#pragma once
// LORD's back-quote colour codes.
#include <string_view>

// Colour of a selector character, or -1 when it is not one of the 17.
int CodeColour(char selector);
void SetCodeColour(int colour);
// Writes text at the teletype cursor, interpreting colour codes.
void WriteColoured(std::string_view text);
