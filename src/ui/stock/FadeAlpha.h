#pragma once

#include "engine/core/Component.h"

namespace mavu {

class CanvasGroup;

/// Takes the group from its present alpha to `to`, easing out, in real time.
Routine fadeAlphaE(Ref<CanvasGroup> group, float to, float time);

}  // namespace mavu
