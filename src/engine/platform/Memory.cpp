#include "engine/platform/Memory.h"

#include <malloc.h>

namespace mavu::Memory {

void giveBackFreed() { malloc_trim(0); }

void keepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

}  // namespace mavu::Memory
