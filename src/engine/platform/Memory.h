#pragma once

#include <cstddef>

namespace mavu::Memory {

/// Blocks of this size and more get pages of their own, which go back to the system as soon as they are freed.
constexpr size_t ownPagesFrom = size_t(16) << 20;

/// At most so many heaps serve all threads. Left to itself, the allocator gives every thread a heap of its own, up to
/// eight a core, and each keeps the pages that what is still held in it lies on, as well as its free ends: after the
/// start's dozen threads, a megabyte or two in all. The threads that allocate much at once are fewer than this.
constexpr int heapsAtMost = 4;

/// Fixes the allocator's thresholds and the number of its heaps, once at the start, before any thread is made. Left
/// to itself, it raises the thresholds as large blocks come and go, until a block of many megabytes lies in the heap
/// and the heap keeps as much free at its end: after a start that decoded and dropped many pictures, that costs
/// megabytes. Fixed, the heap is also shortened less often than at first.
void fixThresholds();

/// Hands the memory of freed blocks back to the system. After a run of large pictures that came and went, the heap
/// would otherwise keep their pages, and a long animation would hold its frames about twice. Takes a moment: call it
/// after such work, not in every frame.
void giveBackFreed();

}  // namespace mavu::Memory
