#include "engine/platform/Memory.h"

#include <malloc.h>

namespace mavu::Memory {

void giveBackFreed() { malloc_trim(0); }

}  // namespace mavu::Memory
