#pragma once

namespace mavu {

/// Registers the animator, the solvers and the spring bones, and hooks them into the world's frame.
void registerAnimation();

}  // namespace mavu
