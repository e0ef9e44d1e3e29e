/*
 * Leads the user through first-use bubbles, each tied to a target control and limited by a stored
 * count. The layer finds a bubble by key, uses up one appearance and fades in, while the bubble
 * bounces its target and then keeps following it. Answering fades the layer out and goes on to the
 * bubble's `next`, if that may still appear. Both fades work on `vCurTips`, so it must be set
 * before one starts. Fades run on the UI manager, the bounce on the bubble itself.
 */
#include "workspace/help/TipsBubbles.h"

#include "engine/io/Preferences.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/NodusEx.h"
#include "scene/Services.h"
#include "scene/actor/QmActor.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/objects/QmSceneRoot.h"
#include "tween/TimeEquation.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/drag/DragPositionButton.h"

namespace mavu {

bool TipsBubblesHandler::showEnable() {
    // A disabled bubble is refused before its count is touched.
    if (!enabled()) return false;
    // With nothing stored, the count starts at `showCount`. If that is 1, the first call stores 0
    // and returns true; the second stores -1 and returns false.
    const int left = Preferences::getInt(key(), showCount);
    Preferences::setInt(key(), left - 1);
    return left > 0;
}

void TipsBubblesHandler::show() {
    setActive(true);
    // A bounce still running is ended first, or two would scale the same target.
    stopAllRoutines();
    startRoutine(bounceE());
}

// It comes to rest, since anything that moves has the whole screen drawn again in every frame.
Routine TipsBubblesHandler::bounceE() {
    constexpr int bounces = 3;
    const auto layer = TipsBubbles::singleton();
    for (int i = 0; i < bounces; ++i) {
        for (float e : TimeEquation().sin().playRealtime(layer->targetBounceTime)) {
            // The target may be destroyed during the wait for a frame, so it is tested again after
            // each one.
            if (!target) co_return;
            // The position is measured at scale one and the swelling put on afterwards, so the
            // bubble does not sway with the bounce. With a largest scale of 1.2, an e of 0.5 gives
            // 1.1.
            target->setLocalScale(Vector3::one);
            followTarget();
            target->setLocalScale(Vector3::one * lerp(1.f, layer->targetBounceSize, e));
            co_await nextFrame();
        }
    }
    for (; target; co_await passingFrame()) followTarget();
}

// The target slides in with its page, and may be closed or faded away before the bubble is answered.
void TipsBubblesHandler::followTarget() {
    if (pointToTarget) transform()->setPosition(target->transformPoint(Vector3(target->rect().center())));

    const auto group = get<CanvasGroup>();
    Ref<UIPanel> page = target->getInParent<UIPanel>();
    // A target outside any panel takes its visibility from the main panel.
    if (!page) page = workspace().mainPanel();
    if (!group || !page) return;
    // A page faded to 0.5 gives the bubble 0.5 too, and clicks pass through it; it blocks them
    // only at exactly 1.
    group->setAlpha(target->active() && page->visible() ? page->get<CanvasGroup>()->alpha() : 0);
    group->setBlocksRaycasts(group->alpha() == 1);
}

void TipsBubblesHandler::onDisable() {
    // The bubble can be switched off in the middle of a bounce, which would leave the target
    // enlarged.
    if (target) target->setLocalScale(Vector3::one);
}

void TipsBubblesHandler::deletePlayerPrefs() { Preferences::remove(key()); }

void TipsBubblesHandler::autoDestroyGO() {
    // A bubble that has never been asked for reads as `showCount`, and so stays while that is
    // positive.
    if (Preferences::getInt(key(), showCount) <= 0) NodusEx::destroyGO(this);
}

void TipsBubblesHandler::on_i_know() { TipsBubbles::singleton()->next(); }

void TipsBubblesHandler::on_clickTarget() {
    // A tap on the target uses up all remaining appearances at once, where being shown takes only
    // one.
    Preferences::setInt(key(), 0);
    if (handle == Handle::None)
        tapTarget();
    else if (handle != Handle::SelectActor)
        Log::error("handle=", int(handle));
    else if (auto actor = QmSceneRoot::singleton()->curActor(); !FAILED_IF(actor == null))
        workspace().selectObject(actor->getInParent<IOutlineObject>());
}

void TipsBubblesHandler::tapTarget() {
    if (FAILED_IF(target == null, this)) return;
    // The first control found wins, in the order grip, button, toggle. A grip is moved on to its
    // next position.
    if (auto grip = target->get<DragPositionButton>())
        grip->move(grip->vPositionIndex + 1);
    else if (auto button = target->get<Button>())
        button->onClick();
    else if (auto toggle = target->get<Toggle>())
        toggle->setIsOn(!toggle->isOn());
    else
        Log::error(this, "  can not find any button!");
}

void TipsBubblesHandler::describe(Class<TipsBubblesHandler>& c) {
    using Bubble = TipsBubblesHandler;
    c.field("target", &Bubble::target);
    c.field("pointToTarget", &Bubble::pointToTarget);
    c.field("showCount", &Bubble::showCount);
    c.field("next", &Bubble::next);
    c.field("handle", &Bubble::handle);
    c.handler("on_i_know", &Bubble::on_i_know);
    c.handler("on_clickTarget", &Bubble::on_clickTarget);
    c.handler("deletePlayerPrefs", &Bubble::deletePlayerPrefs);
    c.handler("autoDestroyGO", &Bubble::autoDestroyGO);
}

void TipsBubbles::onPrepareAwake() {
    registerSingleton();
    get<CanvasGroup>()->setAlpha(0);
    // The bubbles start switched off, because activating the layer would otherwise bring up
    // several together.
    for (auto& bubble : bubbles()) bubble->setActive(false);
}

void TipsBubbles::show(const std::string& key, const Ref<RectTransform>& target) {
    const auto actor = QmSceneRoot::singleton()->curActor();
    // These tests come before `showEnable`, so a call refused here costs the bubble no appearance.
    if (QmZk2m::singleton()->openByArchive || !actor || actor->name() != "ch_001_rig" || !enabled()) return;
    if (vCurTips) Log::warning("curTips != null  curTips=", vCurTips);
    const auto curTips = find<TipsBubblesHandler>(key);
    // A bubble that is unknown or used up leaves the current one in place.
    if (!curTips || !curTips->showEnable()) return;

    // Nothing could close the former one any more.
    if (vCurTips) vCurTips->setActive(false);
    vCurTips = curTips;
    if (target) {
        failedIf(curTips->target && curTips->target != target, "curTips.target != null  curTips=", curTips);
        // The target is kept, and serves later calls that pass none.
        curTips->target = target;
    }
    startFade(fadeInE());
}

void TipsBubbles::next() {
    if (vCurTips) startFade(nextE());
}

void TipsBubbles::startFade(Routine routine) {
    fade.stop();
    fade = UIManager::singleton()->startRoutine(std::move(routine));
}

Routine TipsBubbles::fadeInE() {
    // The layer goes on before its bubble, since a child is not active in effect under an inactive
    // parent.
    setActive(true);
    vCurTips->show();
    for (float alpha : TimeEquation().outCubic().playRealtime(fadeTime)) {
        get<CanvasGroup>()->setAlpha(alpha);
        co_await nextFrame();
    }
}

Routine TipsBubbles::nextE() {
    for (float alpha : TimeEquation().outCubic().playInverseRealtime(fadeTime)) {
        get<CanvasGroup>()->setAlpha(alpha);
        co_await nextFrame();
    }
    vCurTips->setActive(false);
    const auto following = vCurTips->next;
    // Asking uses up one appearance of the follower. If it has none left the chain ends here, and
    // those behind it are not tried.
    vCurTips = following && following->showEnable() ? following : nullptr;
    if (vCurTips)
        co_await fadeInE();
    else
        setActive(false);
}

void TipsBubbles::showAll() {
    for (auto& bubble : bubbles()) {
        // With the stored count gone, `showCount` applies again, so each bubble gets exactly one
        // appearance.
        bubble->deletePlayerPrefs();
        bubble->showCount = 1;
        const int following = bubble->transform()->siblingIndex() + 1;
        // A `next` already set is kept. Of three unlinked bubbles, the first gets the second, the
        // second gets the third, and the third stays the end.
        if (!bubble->next && following < transform()->childCount())
            bubble->next = transform()->child(following)->get<TipsBubblesHandler>();
    }
    // The chain starts at the first child, under the same conditions as any other `show`.
    test();
}

void TipsBubbles::deletePlayerPrefs() {
    for (auto& bubble : bubbles()) bubble->deletePlayerPrefs();
}

void TipsBubbles::describe(Class<TipsBubbles>& c) {
    c.base<TSingleton>();
    c.field("targetBounceTime", &TipsBubbles::targetBounceTime);
    c.field("targetBounceSize", &TipsBubbles::targetBounceSize);
    c.property("vCurTips", &TipsBubbles::vCurTips);
    c.handler("showAll", &TipsBubbles::showAll);
    c.handler("deletePlayerPrefs", &TipsBubbles::deletePlayerPrefs);
    c.handler("test", &TipsBubbles::test);
}

}  // namespace mavu
