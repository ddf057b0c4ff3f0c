#pragma once
// Writes every byte, retrying short writes and interrupted calls. Uses only
// write(2), so signal handlers may call it.
#include <cstddef>

bool WriteAll(int fd, const char* data, size_t size);
