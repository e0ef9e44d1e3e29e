#include "ui/stock/FadeAlpha.h"

#include "engine/widgets/CanvasGroup.h"
#include "tween/TimeEquation.h"

namespace mavu {

Routine fadeAlphaE(Ref<CanvasGroup> group, float to, float time) {
    const float from = group->alpha();
    for (float p : TimeEquation().outCubic().playRealtime(time)) {
        group->setAlpha(lerp(from, to, p));
        co_await nextFrame();
    }
}

}  // namespace mavu
