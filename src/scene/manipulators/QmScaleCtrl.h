/*
 * Declares the scale gizmo and its handle, which hands itself to the gizmo along with each drag so
 * that its axis flags can be read there.
 */
#pragma once

#include "scene/manipulators/Gizmo.h"

namespace mavu {

class __QmScaleCtrl;

/// Scales the selection, which stays uniform whichever handle is dragged.
class QmScaleCtrl : public TSingleton<QmScaleCtrl, Gizmo> {
public:
    QmScaleCtrl() : TSingleton("scale", 1) {}

    void onDrag(PointerEvent& event, const __QmScaleCtrl& handle);

protected:
    void onCreate() override;

private:
    std::function<void()> snapshot(Ref<QmBaseObject> item) override;
    void clear(QmBaseObject& item) override;
    // Null also when the selection does not allow scaling, so a drag leaves it unchanged.
    Ref<QmBaseObject> dragged() const override;
};

class __QmScaleCtrl : public GizmoHandleOf<QmScaleCtrl> {
public:
    bool x = false, y = false, z = false;

    void onDrag(PointerEvent& event) override { parent->onDrag(event, *this); }
};

}  // namespace mavu
