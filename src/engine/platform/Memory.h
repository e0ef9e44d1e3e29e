#pragma once

namespace mavu::Memory {

/// Hands the memory of freed blocks back to the system. After a run of large pictures that came and went, the heap
/// would otherwise keep their pages, and a long animation would hold its frames about twice. Takes a moment: call it
/// after such work, not in every frame.
void giveBackFreed();

}  // namespace mavu::Memory
