#pragma once

namespace mavu {

/// Registers the classes, asset loaders and frame stages of every engine folder with the present world.
void registerEngine();

}  // namespace mavu
