#pragma once

namespace mavu {

/// Registers the layout classes and the controls, and the frame's layout stage.
void registerControls();

}  // namespace mavu
