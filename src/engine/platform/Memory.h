#pragma once

#include <cstddef>

namespace mavu::Memory {

/// Blocks of this size and more get pages of their own, which go back to the system as soon as they are freed.
constexpr size_t ownPagesFrom = size_t(16) << 20;

/// Fixes the allocator's thresholds, once at the start. Left to itself, it raises them as large blocks come and go,
/// until a block of many megabytes lies in the heap and the heap keeps as much free at its end: after a start that
/// decoded and dropped many pictures, that costs megabytes. Fixed, the heap is also shortened less often than at first.
void fixThresholds();

/// Hands the memory of freed blocks back to the system. After a run of large pictures that came and went, the heap
/// would otherwise keep their pages, and a long animation would hold its frames about twice. Takes a moment: call it
/// after such work, not in every frame.
void giveBackFreed();

}  // namespace mavu::Memory
