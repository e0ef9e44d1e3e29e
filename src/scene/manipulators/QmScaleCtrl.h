#pragma once

#include "foundation/TSingleton.h"
#include "scene/manipulators/Gizmo.h"

namespace mavu {

class __QmScaleCtrl;

/// Scales the selection, which stays uniform whichever handle is dragged.
class QmScaleCtrl : public TSingleton<QmScaleCtrl>, public Gizmo {
public:
    QmScaleCtrl() : Gizmo(*this, "scale", 1) {}

    void onDrag(PointerEvent& event, const __QmScaleCtrl& handle);

    static void describe(Class<QmScaleCtrl>& c);

protected:
    void onCreate() override;
    void onEnable() override { startRoutine(showE()); }
    void onDisable() override { stopAllRoutines(); }

private:
    std::function<void()> snapshot(Ref<QmBaseObject> item) override;
    void clear(QmBaseObject& item) override;
    Ref<QmBaseObject> dragged() const override;
};

class __QmScaleCtrl : public GizmoHandle {
public:
    Ref<QmScaleCtrl> parent;
    bool x = false, y = false, z = false;

    void onDrag(PointerEvent& event) override { parent->onDrag(event, *this); }

private:
    Gizmo& gizmo() const override { return *parent; }
};

}  // namespace mavu
