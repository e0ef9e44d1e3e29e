#include "ui/stock/Fader_BK.h"

#include "engine/widgets/CanvasGroup.h"
#include "tween/TimeEquation.h"
#include "ui/panels/UIManager.h"

namespace mavu {

void FaderBase_BK::replaceFade(Routine next) {
    fade.stop();
    fade = UIManager::singleton()->startRoutine(std::move(next));
}

void FaderBase_BK::describe(Class<FaderBase_BK>& c) {
    c.handler("fadin", &FaderBase_BK::fadin);
    c.handler("fadout", &FaderBase_BK::fadout);
    c.handler("test", &FaderBase_BK::test);
}

Routine Fader_BK::fadeE(bool in) {
    if (in) setActive(true);
    const Ref<CanvasGroup> group = get<CanvasGroup>();
    FAILED_IF(group == null);
    for (float alpha : TimeEquation(fadeEquation).playRealtime(fadeTime, !in)) {
        if (group) group->setAlpha(alpha);
        co_await nextFrame();
    }
    if (!in) setActive(false);
}

void Fader_BK::describe(Class<Fader_BK>& c) {
    c.base<FaderBase_BK>();
    c.field("fadeTime", &Fader_BK::fadeTime);
}

}  // namespace mavu
