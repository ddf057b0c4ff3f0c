#pragma once
// The run-time error number an action ends with, or 0 when it ends normally.
#include <functional>

#include "console/core/ProgramEnd.h"

inline int ErrorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RunTimeError& e) {
        return e.Number();
    }
    return 0;
}
