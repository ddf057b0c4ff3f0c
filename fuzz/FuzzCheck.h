#pragma once
// What every fuzz target does when a property fails: say which, and abort
// so libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

inline void FuzzCheck(bool holds, const char* target, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}
