/*
 * Fades a list through its canvas group. `setVisible` first takes the list into or out of the
 * layout, then `run` replaces the current fade with the new one, which starts from its own first
 * alpha rather than the present one. `LayoutGroup` reads `_fadingIn` to decide whether the list
 * may glide.
 */
#include "ui/widgets/lists/TypeListAnimation.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "tween/TimeEquation.h"
#include "ui/panels/UIManager.h"

namespace mavu {

void TypeListAnimation::setVisible(bool value) {
    getOrAdd<LayoutElement>()->setIgnoreLayout(!value);
    if (value)
        fadin();
    else
        fadout();
}

// On the UI root, so that switching the list off does not cut the fade short.
void TypeListAnimation::run(Routine fade) {
    coroutine.stop();
    // A fade-in that is stopped midway never reaches its own reset.
    _fadingIn = false;
    Ref<UIManager> ui = UIManager::singleton();
    if (!FAILED_IF(ui == null)) coroutine = ui->startRoutine(fade);
}

// The fade runs on the UI root, so it would outlive this component and go on using it.
void TypeListAnimation::release() {
    coroutine.stop();
    Component::release();
}

Routine TypeListAnimation::fadinE() {
    setActive(true);
    _fadingIn = true;
    Ref<CanvasGroup> group = getOrAdd<CanvasGroup>();
    for (float alpha : TimeEquation().inCubic().playRealtime(fadeTime)) {
        group->setAlpha(alpha);
        co_await nextFrame();
    }
    _fadingIn = false;
}

Routine TypeListAnimation::fadoutE() {
    Ref<CanvasGroup> group = getOrAdd<CanvasGroup>();
    for (float alpha : TimeEquation().linear().playInverseRealtime(fadeTime / 2)) {
        group->setAlpha(alpha);
        co_await nextFrame();
    }
    // The object stays active until the fade is over, or nothing of it would be seen.
    setActive(false);
}

void TypeListAnimation::describe(Class<TypeListAnimation>& c) {
    c.field("fadeTime", &TypeListAnimation::fadeTime);
    c.field("moveEnable", &TypeListAnimation::moveEnable);
}

}  // namespace mavu
