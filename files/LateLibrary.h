#pragma once
// A shared library loaded at its first use rather than at the start, so
// that a start which never needs it maps nothing of it. Its calls are looked
// up by name; a call not found stays null for the caller to tell.
#include <dlfcn.h>

#include <string>

// The library of that name (a soname such as "libcsv.so.3"); null when it
// cannot be loaded.
inline void* OpenLateLibrary(const std::string& soname) { return dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL); }

template <typename Call>
void FindCall(void* library, Call& call, const char* name) {
    call = reinterpret_cast<Call>(dlsym(library, name));
}
