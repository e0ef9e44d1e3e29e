#pragma once

namespace mavu {

class UiBatch;

/// Draws a batch into the viewport and scissor box that are set. With `behindScenery` nearer things hide it.
void paintUi(const UiBatch& batch, bool behindScenery);

}  // namespace mavu
