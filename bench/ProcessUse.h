#pragma once
// What a running process has used so far, all its threads together, read
// from /proc: time on a CPU, the times it went to sleep and woke again, and
// its peak resident memory.
#include <sys/types.h>

struct ProcessUse {
    double cpuMs = 0;
    double wakeUps = 0;  // voluntary context switches
};

ProcessUse UseOf(pid_t pid);
double PeakResidentKib(pid_t pid);
