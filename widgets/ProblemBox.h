#pragma once
// The tools' box for a problem that keeps a tool from opening: over the
// current screen, two centred lines and "Press Any Key To Return", then one
// key (both halves of an extended key). Lines too long for the box (a long
// path in a reason) are broken anew and the box grows down to hold them.
#include <string_view>

void ProblemBox(std::string_view line1, std::string_view line2);
