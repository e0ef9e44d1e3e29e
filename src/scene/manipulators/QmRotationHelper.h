#pragma once

#include "scene/manipulators/QmBaseHelper.h"

namespace mavu {

class LineRenderer;
class Texture;

/// Turns a bone by the pointer's movement, freely or about one of its axes, within a limit.
class QmRotationHelper : public QmBaseHelper, public IDragHandler {
public:
    /// With `_autoShow` it shows only while the camera is nearer than A to the bone and the camera's pivot nearer than
    /// B.
    static constexpr float autoShowDistanceA = 0.8f, autoShowDistanceB = 0.25f;

    bool addQmTransformLater = false;  ///< The turn is kept as a late rotation, which outlasts the animator's.
    bool synTarget = false;            ///< It stays on its target.
    bool rotationSideEnable = true;
    Ref<Sprite> rotationIcon, rotationIcon_on, rotationSideIcon, rotationSideIcon_on;
    Ref<Texture> rotationSideLineTexture;
    bool axisX = false, axisY = false, axisZ = false;  ///< The first that is set is the only axis.
    float limit = 90;                                  ///< Degrees from `originalLocalRotation`; 0 for no limit.
    bool _autoShow = false;
    bool visible = true;  ///< `_autoShow` acts only while it is set.
    Quaternion originalLocalRotation;

    /// The target's late rotation, where it has one.
    Quaternion targetLocalRotation() const;
    void setTargetLocalRotation(Quaternion rotation);
    Quaternion targetInverseRotation() const { return target->rotation().inverse(); }

    void init() override;
    void autoFindTarget() override;
    void onDrag(PointerEvent& event) override;
    /// About the camera's line of sight.
    void twist(float pixels);
    void addUndo() override;
    void addRedo() override;
    void selectState() override;
    void unselectState() override;
    void reset() override;
    void onUpdateByCamera() override;
    void initLine(Ref<Transform>) override {}
    void onPose2Ik();

    void sideVisible(bool v);
    void _sideVisible(bool v, bool force = false);
    void autoShow();
    /// A hidden handle cannot be hit.
    void setVisible(bool v);

    static void describe(Class<QmRotationHelper>& c);

protected:
    void onStart() override;
    void onEnable() override;

private:
    void buildSide();
    void turnWithinLimit(Quaternion worldTurn);
    /// Turns the target back to how it is now.
    std::function<void()> snapshot();

    Ref<LineRenderer> s_line;
};

/// The smaller handle beside a selected rotation handle, which twists the same bone.
class QmRotationSideHelper : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<QmRotationHelper> self;

    void onBeginDrag(PointerEvent& event) override { self->onBeginDrag(event); }
    void onDrag(PointerEvent& event) override { self->twist(event.delta.y); }
    void onEndDrag(PointerEvent& event) override { self->onEndDrag(event); }

    static void describe(Class<QmRotationSideHelper>& c) { c.field("self", &QmRotationSideHelper::self); }
};

}  // namespace mavu
