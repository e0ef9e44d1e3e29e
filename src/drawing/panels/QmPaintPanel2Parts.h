#pragma once

#include "drawing/panels/QmPaintPanel2.h"
#include "engine/input/KeyCode.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/events/Handlers.h"
#include "ui/events/UIMultiTouchInput.h"

// The small components through which presses, gestures and keys reach the paint panel.

namespace mavu {

/// On the dimming behind the brush panel, which a press there closes. The brush controls beside the panel keep their
/// presses: sizes, colour, slots and the panel's own toggle work while it is open.
class Qm_Close_SubPanels : public Component, public IPointerDownHandler, public IRaycastFilter {
public:
    Ref<QmPaintPanel2> parent;

    void onPointerDown(PointerEvent& event) override;
    bool isRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;
};

/// Moves and turns something on the paper. All handles of the panel hear every gesture; the enabled one acts.
class PaperGestureHandle : public Component {
public:
    /// Makes a `Handle` on `panel` the handler of the sheet's gestures, and lets it act while the sheet is shown.
    template <class Handle>
    static void follow(Component& panel, const Ref<UIMultiTouchInput>& sheet) {
        if (sheet->activeSelf() && !sheet->handler) sheet->handler = panel.add<Handle>();
        if (sheet->handler) sheet->handler->setEnabled(sheet->activeSelf());
    }

    static void describe(Class<PaperGestureHandle>& c);

protected:
    virtual Ref<Transform> target() const = 0;
    virtual float moveScale() const = 0;
    virtual void pinch(UIMultiTouchInput&) {}

private:
    void onOneTouchMove(Ref<UIMultiTouchInput> input);
    void onTwoTouchMove(Ref<UIMultiTouchInput> input);
    void ignore() {}
};

class QmPaintPanel2::MultiTouchSymmetryHandle : public PaperGestureHandle {
public:
    static void describe(Class<MultiTouchSymmetryHandle>& c) { c.base<PaperGestureHandle>(); }

private:
    Ref<Transform> target() const override;
    float moveScale() const override { return get<QmPaintPanel2>()->symmetryMoveScale; }
};

class QmPaintPanel2::MultiTouchTransformHandle : public PaperGestureHandle {
public:
    static void describe(Class<MultiTouchTransformHandle>& c) { c.base<PaperGestureHandle>(); }

private:
    Ref<QmPaintPanel2> parent() const { return get<QmPaintPanel2>(); }
    Ref<Transform> target() const override { return parent()->_curLayerT; }
    float moveScale() const override { return parent()->transformMoveScale; }
    void pinch(UIMultiTouchInput& input) override;
};

/// Sends a message to the panel above when a key goes down, unless the keys belong to a field or a dialog.
class PaintKey : public Component {
public:
    KeyCode keyCode = KeyCode::None;
    std::string message;

    static void describe(Class<PaintKey>& c);

protected:
    void onFrame() override;
};

void registerPaintPanel();

}  // namespace mavu
