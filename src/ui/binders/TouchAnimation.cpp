/*
 * Enlarges a control while it is pressed, plays its sound, and forwards clicks to another
 * component. Pressing and disabling set the scale at once, while releasing tweens it back to one.
 * Nothing moves when `_animation` is off.
 */
#include "ui/binders/TouchAnimation.h"

#include "engine/media/AudioSource.h"
#include "foundation/NodusEx.h"
#include "tween/Tweens.h"
#include "ui/panels/UIManager.h"

namespace mavu {

void TouchAnimation::jumpTo(float scale) {
    if (!_animation || !UIManager::singleton()) return;
    // A tween still running from the last release would overwrite the scale set below, so it goes
    // first.
    if (Tweener* tweener = UIManager::tweener()) tweener->removeById(this);
    transform()->setLocalScale(Vector3::one * scale);
}

void TouchAnimation::onPointerDown(PointerEvent&) {
    jumpTo(1.2f);
    if (!sound) return;
    if (auto own = get<AudioSource>())
        own->play();
    else if (auto manager = UIManager::singleton())
        manager->playClickSound();
}

void TouchAnimation::onPointerUp(PointerEvent&) {
    // The scale runs from 1.2 to 1 in a quarter of a second, and outBack dips a little below 1
    // before it settles.
    if (_animation)
        Tween(this, 0.25f).equation().outBack().transform().localScale().to(Vector3::one).playAndReplaceInUI();
}

// A button that closes its own panel would otherwise come back swollen.
void TouchAnimation::onDisable() { jumpTo(1); }

void TouchAnimation::describe(Class<TouchAnimation>& c) {
    c.field("_animation", &TouchAnimation::_animation);
    c.field("sound", &TouchAnimation::sound);
}

Ref<IPointerClickHandler> IPointerClickHandler2Other::receiver() const {
    return NodusEx::_getComponent<IPointerClickHandler>(target);
}

}  // namespace mavu
