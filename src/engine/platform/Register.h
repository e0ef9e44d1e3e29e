#pragma once

namespace mavu {

/// Adds the host's messages and the input to the frame.
void registerPlatform();

}  // namespace mavu
