#pragma once

namespace mavu::Memory {

/// Hands the memory of freed blocks back to the system. After a run of large pictures that came and went, the heap
/// would otherwise keep their pages, and a long animation would hold its frames about twice. Takes a moment: call it
/// after such work, not in every frame.
void giveBackFreed();
/// Gives every block of a megabyte or more pages of its own, which go back to the system when it is freed. Otherwise
/// the first such block that is freed makes the heap keep all later ones, and frames that are read in and let go
/// again, as a long animation's are, would leave the heap as large as the most that was ever read.
void keepLargeBlocksApart();

}  // namespace mavu::Memory
