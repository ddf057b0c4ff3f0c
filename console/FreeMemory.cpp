/*
 * Free memory is the page size times the available pages, or times all physical pages when that
 * count is unknown.
 */
#include "console/FreeMemory.h"

#include <unistd.h>

int64_t FreeMemory() {
    long pageSize = sysconf(_SC_PAGESIZE);
    long available = sysconf(_SC_AVPHYS_PAGES);
    if (available <= 0) available = sysconf(_SC_PHYS_PAGES);
    if (pageSize <= 0 || available <= 0) return 1;  // unknown, but never "nothing left"
    // Widened before the product, which could overflow a 32-bit long.
    return static_cast<int64_t>(pageSize) * available;
}
