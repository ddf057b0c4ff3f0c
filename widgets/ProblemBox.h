#pragma once
// The tools' box for a problem that keeps a tool from opening: over the
// current screen, two centred lines and "Press Any Key To Return", then one
// key (both halves of an extended key).
#include <string_view>

void ProblemBox(std::string_view line1, std::string_view line2);
