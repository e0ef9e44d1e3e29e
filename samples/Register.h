#pragma once

namespace mavu {

/// Lets the scenes of assets/samples name the components of this folder.
void registerSamples();

}  // namespace mavu
