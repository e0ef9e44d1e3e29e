#pragma once

namespace mavu {

/// The paper, its input, the brushes and their filters.
void registerPaintingEngine();

}  // namespace mavu
