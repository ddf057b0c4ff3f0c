#pragma once
// The free-memory figure of the main menu.
#include <cstdint>

// Bytes the program could still allocate.
int64_t FreeMemory();
