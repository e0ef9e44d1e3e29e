#include "drawing/panels/QmPaintPanel2Parts.h"

#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/SymmetryController.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/EventSystem.h"

namespace mavu {

void Qm_Close_SubPanels::onPointerDown(PointerEvent&) {
    // The dimming is gone before the paper looks at this press, which must not leave a dot there.
    UIManager::singleton()->eventSystem->select(object());
    parent->on_closeSubPanels();
}

bool Qm_Close_SubPanels::isRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
    const Ref<Transform> brushControls = parent ? parent->find("view/floatMenu/content") : nullptr;
    if (!brushControls) return true;
    return std::ranges::none_of(brushControls->getAllInChildren<Selectable>(), [&](const Ref<Selectable>& control) {
        return control->usable() && control->get<RectTransform>()->containsScreenPoint(screenPoint, eventCamera);
    });
}

void PaperGestureHandle::onOneTouchMove(Ref<UIMultiTouchInput> input) {
    if (!enabled() || !target()) return;
    const Vector3 onScreen(input->pointerADelta() * moveScale());
    target()->setLocalPosition(target()->localPosition() +
                               ScreenCameraController::singletonT()->transformDirection(onScreen));
}

void PaperGestureHandle::onTwoTouchMove(Ref<UIMultiTouchInput> input) {
    if (!enabled() || !target()) return;
    pinch(*input);
    target()->setLocalRotation(target()->localRotation() * input->towPointersRotationDelta());
}

void PaperGestureHandle::describe(Class<PaperGestureHandle>& c) {
    c.handler("onOneTouchMove", &PaperGestureHandle::onOneTouchMove);
    c.handler("onTwoTouchMove", &PaperGestureHandle::onTwoTouchMove);
    for (const char* name : {"onOneTouchBegin", "onOneTouchEnd", "onTwoTouchBegin", "onTwoTouchEnd"})
        c.handler(name, &PaperGestureHandle::ignore);
}

Ref<Transform> QmPaintPanel2::MultiTouchSymmetryHandle::target() const {
    return SymmetryController::singleton()->symmetryLayer;
}

void QmPaintPanel2::MultiTouchTransformHandle::pinch(UIMultiTouchInput& input) {
    const bool x = parent()->_scaleX->isOn(), y = parent()->_scaleY->isOn();
    const Vector3 axes(x ? 1 : 0, y ? 1 : 0, x && y ? 1 : 0);
    target()->setLocalScale(target()->localScale() +
                            axes * (input.towPointersDistance1DDelta() * parent()->transformSizeScale));
}

void PaintKey::onFrame() {
    if (!Input::keyDown(keyCode)) return;
    const Ref<UIManager> ui = UIManager::singleton();
    const bool underDialog = std::ranges::any_of(ui->getCurPanels(), [](auto& panel) { return panel->channel > 1; });
    const auto focus = ui->eventSystem->selected();
    if (ui->inputEnabled() && !underDialog && !(focus && focus->get<InputField>()))
        getInParent<UIPanel>()->send(message);
}

void PaintKey::describe(Class<PaintKey>& c) {
    c.field("keyCode", &PaintKey::keyCode);
    c.field("message", &PaintKey::message);
}

void registerPaintPanel() {
    registerClasses<QmPaintPanel2, Qm_Close_SubPanels, QmPaintPanel2::MultiTouchSymmetryHandle,
                    QmPaintPanel2::MultiTouchTransformHandle, PaintKey>();
}

}  // namespace mavu
