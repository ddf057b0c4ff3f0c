#pragma once
// LORD's back-quote colour codes.
//
// A back-quote followed by one of the 17 selectors is a code and takes no
// room. A back-quote followed by anything else, or ending the text, is no
// code: it is shown as an ordinary character and the character after it is
// read as usual. Every colour-code writer follows this through CodeColour.
#include <functional>
#include <string_view>

#include "text/ColourCodes.h"

void SetCodeColour(int colour);
// Writes text at the teletype cursor, interpreting colour codes.
void WriteColoured(std::string_view text);
// WriteColoured's walk, with put drawing each run of characters between
// codes. A code changes only the foreground; a foreground that equals the
// background turns dark grey before each run.
void WriteColouredWith(std::string_view text, const std::function<void(std::string_view)>& put);
