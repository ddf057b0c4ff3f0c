/*
 * Writes one text through VisibleText and adds the line end itself.
 */
#include "cli/Told.h"

#include <iostream>

#include "text/VisibleText.h"

void Tell(std::string_view text) { std::cerr << "VEX: " << VisibleText(text) << "\n"; }

void PrintLine(std::ostream& out, std::string_view text) { out << VisibleText(text) << "\n"; }
