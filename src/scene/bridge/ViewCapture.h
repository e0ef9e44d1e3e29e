#pragma once

#include "engine/core/Routine.h"

namespace mavu {

class Screenshot;

/// Takes the framed view at its output size, after any capture that is under way, and hands it to `use`.
Routine captureView(std::function<void(Screenshot&)> use);

}  // namespace mavu
