/*
 * Sets glibc's allocator to map blocks from 16 MiB separately and trim above 8 MiB free.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace mavu::Memory {

void fixThresholds() {
    mallopt(M_MMAP_THRESHOLD, int(ownPagesFrom));
    mallopt(M_TRIM_THRESHOLD, int(ownPagesFrom / 2));
    mallopt(M_ARENA_MAX, heapsAtMost);
}

void giveBackFreed() { malloc_trim(0); }

}  // namespace mavu::Memory
