/*
 * Connects the float menu's buttons with the scene: buttonsA holds the handle, visibility and lock
 * controls, buttonsB the actions on the selected object. The on_ handlers turn a toggle or a long
 * press into a call on the scene root or the outliner, while resetFloatMenu, updateFloatButtons
 * and actorVisibleStateUpdate go the other way and bring the buttons in line with the scene.
 * Selection and control type are read from the scene on each call, so the menu keeps no copy of
 * them, apart from the pair that setCtrlButtonsVisible saves while the controls are away.
 */
#include "workspace/main/QmMainPanel.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "scene/actor/QmActor.h"
#include "scene/camera/QmCamera.h"
#include "scene/manipulators/QmPositionCtrl.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/binders/ClickHandler.h"
#include "workspace/browsers/QmAnimationPanel2.h"
#include "workspace/browsers/QmOutlinePanel2.h"

namespace mavu {
namespace {

constexpr const char* objectGizmoToggles[]{"_main_position", "_main_rotation", "_main_scale"};

using State = QmOutlinePanel2::State;

Ref<QmSceneRoot> scene() { return QmSceneRoot::singleton(); }

Ref<QmOutlinePanel2> outliner() { return QmOutlinePanel2::singleton(); }

Ref<QmObject> selectedProp() { return scene()->selectObject().as<QmObject>(); }

/// These two mark the control, and give the state that was asked for.
State tapped(const Ref<Toggle>& t) {
    // A tap can only lead to one of the two visible states, so it also takes away the mark that a
    // long press left.
    t->find("hide")->setActive(false);
    return t->isOn() ? State::VisibleLocked : State::VisibleUnlocked;
}

State longPressed(const Ref<ClickHandler>& h) {
    h->find("hide")->setActive(true);
    return State::HiddenLocked;
}

}  // namespace

Ref<Transform> QmMainPanel::buttonA(std::string_view name) const {
    return find("view/floatMenu/content/root/buttonsA")->find(name);
}

Ref<Transform> QmMainPanel::buttonB(std::string_view name) const {
    return find("view/floatMenu/content/root/buttonsB")->find(name);
}

// Puts the menu into its starting state: sub position chosen, main gizmos folded away, and
// visibility buttons shown only for what the scene holds.
void QmMainPanel::resetFloatMenu() {
    buttonA("_sub_position")->get<Toggle>()->setIsOn(true);
    for (const char* name : {"_sub_rotation", "_main_position", "_main_rotation", "_main_scale", "_main_ctrl"})
        buttonA(name)->get<Toggle>()->setIsOn(false);
    // Hidden here directly, without relying on the handler of _main_ctrl to do it.
    for (const char* name : objectGizmoToggles) buttonA(name)->setActive(false);

    buttonA("_a_visibleState")->setActive(scene()->actorCount() > 0);
    // The second button needs a second actor: with one actor, 1 > 0 shows the first button and 1 >
    // 1 keeps this one hidden.
    buttonA("_b_visibleState")->setActive(scene()->actorCount() > 1);
    // A scene read meanwhile may have brought props.
    buttonA("_objectVisibleState")->setActive(!scene()->objects().empty());
    // Toggle off and "hide" mark off together stand for VisibleUnlocked, as in tapped.
    for (const char* name : {"_a_visibleState", "_b_visibleState", "_objectVisibleState"}) {
        buttonA(name)->get<Toggle>()->setIsOn(false);
        buttonA(name)->find("hide")->setActive(false);
    }
    buttonA("_angleLock")->setActive(false);
}

// Takes the control buttons away and later brings them back with the control type and select state
// that were in force. A filled saveCtrlType doubles as the sign that they are away, so a second
// hide does not overwrite the saved type with None, and a show without an earlier hide restores
// nothing.
void QmMainPanel::setCtrlButtonsVisible(bool value) {
    if (value && saveCtrlType) {
        // The exchange empties the saved values as it reads them, so the next hide can save
        // afresh.
        scene()->setSelectEnable(*std::exchange(saveSelectEnable, {}));
        scene()->setCtrlType(*std::exchange(saveCtrlType, {}));
    } else if (!value && !saveCtrlType) {
        saveCtrlType = scene()->ctrlType();
        saveSelectEnable = scene()->selectEnable();
        scene()->setCtrlType(CtrlType::None);
        scene()->setSelectEnable(false);
    }

    // The three object gizmo toggles are not in the list below; on_main_ctrl hides them when this
    // toggle goes off.
    if (!value) buttonA("_main_ctrl")->get<Toggle>()->setIsOn(false);
    for (const char* name : {"_sub_position", "_sub_rotation", "_main_ctrl", "divider"})
        buttonA(name)->setActive(value);
    // Has to follow the save or restore above, because it reads the type now in force: a restored
    // SubRotationCtrl brings the lock back with the other buttons.
    buttonA("_angleLock")->setActive(scene()->ctrlType() == CtrlType::SubRotationCtrl);
}

// Shows just the actions that the selected object allows. With nothing selected all three flags
// are false, so the whole group disappears.
void QmMainPanel::updateFloatButtons() {
    const Ref<IOutlineObject> s = scene()->selectObject();
    const bool binds = s && s->bindEnable(), deletes = s && s->deleteEnable(), plays = s && s->objectAnimationEnable();
    buttonB("_objectBindSwich")->setActive(binds);
    buttonB("_objectDelect")->setActive(deletes);
    buttonA("_objectVisibleState")->setActive(!scene()->objects().empty());
    for (const char* name : {"_objectAnimationPlay", "_objectAnimation", "spaceA", "spaceB"})
        buttonB(name)->setActive(plays);
    buttonB("")->get<Image>()->setEnabled(binds || deletes || plays);
    // Without a selection the play toggle keeps its old value, which does no harm because it was
    // hidden above.
    if (s) buttonB("_objectAnimationPlay")->get<Toggle>()->setIsOn(s->isPlaying());
}

// Carries an actor's state from the outliner to its button. Sibling index 1 means the second
// button; every other index falls to the first.
void QmMainPanel::actorVisibleStateUpdate(const Ref<QmActor>& actor) {
    auto control = buttonA(actor->transform()->siblingIndex() == 1 ? "_b_visibleState" : "_a_visibleState");
    control->find("hide")->setActive(!actor->ol_visible());
    // Set silently, since the actor already has this state and the tap handler would send it to
    // the outliner again.
    control->get<Toggle>()->setIsOnSilently(actor->ol_lock());
}

void QmMainPanel::setPlayCameraAnimationToggleVisible(bool value) { buttonA("_playCameraAnimation")->setActive(value); }

void QmMainPanel::setDelectButtonVisible(bool v) { buttonA("_delect")->setActive(v); }

// Switching a toggle off gives None, whichever mode was in force; showMode is the opposite
// direction, from scene to toggle.
void QmMainPanel::setMode(const Ref<Toggle>& t, CtrlType mode) {
    scene()->setCtrlType(t->isOn() ? mode : CtrlType::None);
}

void QmMainPanel::showMode(const Ref<Toggle>& t, CtrlType mode) { t->setIsOn(scene()->ctrlType() == mode); }

void QmMainPanel::on_sub_rotation(Ref<Toggle> t) {
    setMode(t, CtrlType::SubRotationCtrl);
    buttonA("_angleLock")->setActive(t->isOn());
}

// Only unfolds or folds the three gizmo toggles; the control type changes once one of those is
// used.
void QmMainPanel::on_main_ctrl(Ref<Toggle> t) {
    for (const char* name : objectGizmoToggles) buttonA(name)->setActive(t->isOn());
}

void QmMainPanel::on_a_visibleState(Ref<Toggle> t) { outliner()->setActorState(0, tapped(t)); }

void QmMainPanel::on_b_visibleState(Ref<Toggle> t) { outliner()->setActorState(1, tapped(t)); }

void QmMainPanel::on_objectVisibleState(Ref<Toggle> t) { outliner()->setObjectsState(tapped(t)); }

void QmMainPanel::on_LongPressed_a_visibleState(Ref<ClickHandler> h) { outliner()->setActorState(0, longPressed(h)); }

void QmMainPanel::on_LongPressed_b_visibleState(Ref<ClickHandler> h) { outliner()->setActorState(1, longPressed(h)); }

void QmMainPanel::on_LongPressed_objectVisibleState(Ref<ClickHandler> h) {
    outliner()->setObjectsState(longPressed(h));
}

void QmMainPanel::on_objectBindSwich() {
    auto prop = selectedProp();
    if (!prop || !prop->bindEnable()) return;
    prop->bindSwich();
    // The pose is read after the bind has switched, and it goes to the parent of the position
    // handle, so whatever hangs under that parent moves with it.
    auto gizmos = QmPositionCtrl::singletonT()->parent();
    gizmos->setPosition(prop->transform()->position());
    gizmos->setRotation(prop->transform()->rotation());
}

void QmMainPanel::on_objectAnimationPlay(Ref<Toggle> t) {
    if (auto prop = selectedProp()) t->isOn() ? prop->playAnimation() : prop->stopAnimation();
}

void QmMainPanel::on_objectAnimation(Ref<Slider> slider) {
    if (auto prop = selectedProp()) prop->playAnimation(slider->value());
}

void QmMainPanel::on_objectAnimation_begin() { objectAnimationTogglePlay->setIsOn(false); }

void QmMainPanel::on_objectDelect() { outliner()->delete_(); }

void QmMainPanel::on_LongPressed_objectDelect() {
    scene()->clearObjects();
    outliner()->clearObjects();
    // Comes last because it looks at the selection and at whether the scene still has objects.
    updateFloatButtons();
}

void QmMainPanel::on_playCameraAnimation(Ref<Toggle> t) {
    // The choice is stored even when the animation panel is closed; only the camera call below
    // depends on the panel being visible. Without a first actor the camera is given a null target.
    playCameraAnimation = t->isOn();
    if (!QmAnimationPanel2::singleton()->visible()) return;
    auto actor = playCameraAnimation ? scene()->firstActor() : nullptr;
    QmCamera::singleton()->setCamearAnimationActive(playCameraAnimation, actor ? actor->_camera : nullptr);
}

}  // namespace mavu
