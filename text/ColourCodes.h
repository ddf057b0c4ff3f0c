#pragma once
// LORD's back-quote colour codes: a back-quote and one of 17 selectors set
// the foreground. Every reader and writer of colour codes, on screen and in
// LORD's files, takes its selectors from here.
#include <string>
#include <string_view>

// Colour of a selector character, or -1 when it is not one of the 17.
int CodeColour(char selector);
// The colour of a selector in the tools' writers, or -1. Black ("^") is not
// among them, so a name cannot vanish on the tools' dark strips.
int PageCodeColour(char selector);
// The selector written for foreground 1 to 15; '\0' for black, which has none.
char ColourCodeSelector(int foreground);
// The text as a screen shows its characters: every back-quote and the
// character behind it left out.
std::string WithoutColourCodes(std::string_view text);
