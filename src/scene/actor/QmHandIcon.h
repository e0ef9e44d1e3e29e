#pragma once

#include "engine/core/Component.h"
#include "scene/manipulators/IUpdateByCamera.h"

namespace mavu {

/// The ring around the hand that the hand panel is editing.
class QmHandIcon : public Component, public IUpdateByCamera {
public:
    bool visible() const { return _visible; }
    /// It shows only while the hand panel does, and while its actor is visible and unlocked.
    void setVisible(bool value);
    void onUpdateByCamera() override;

    static void describe(Class<QmHandIcon>& c);

protected:
    void onEnable() override { startRoutine(showE()); }

private:
    Routine showE();
    Vector3 size() const;

    bool _visible = false;
};

}  // namespace mavu
