#pragma once
// menus: list, export and import the sections of LORDTXT.DAT and LORDEXT.DAT.
#include <string>
#include <string_view>

#include "cli/CommandSetup.h"
#include "formats/menus/MenuFileText.h"

// A section's body as the file holds it, without the line end that closes
// its last line (the rewrite puts one there).
std::string_view BodyAsHeld(std::string_view file, const MenuSection& section);
// Why the bytes cannot become a section's body as they are (a Ctrl-Z, or a
// line that would end the section early); empty when they can.
std::string WhyNotAsHeld(std::string_view body);

void AddMenuCommands(CLI::App& app, CommandRun& run);
