#pragma once

#include "engine/widgets/events/Handlers.h"
#include "tween/Equations.h"
#include "ui/widgets/drag/Snapping.h"

namespace mavu {

/// Drags a target on a plane that faces a camera. The handler must answer "onBeginDrag", "onDrag" and "onEndDrag".
class DragPosition : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// The world coordinate that stays.
    enum class PositionLock { None, LockPositionX, LockPositionY, LockPositionZ };

    Ref<Component> handler;
    Ref<Camera> rayCamera;
    Ref<Transform> target;
    PositionLock positionLock = PositionLock::None;

    /// Since the drag began, in world space.
    Vector3 deltaPosition() const { return target ? target->position() - vBeginPosition : Vector3::zero; }

    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent&) override { tellHandler("onEndDrag"); }

    static void describe(Class<DragPosition>& c);

protected:
    void onStart() override;
    void tellHandler(std::string_view message);

    Vector3 vBeginPosition;
    Vector3 vOffsetPosition;  ///< From the target to where it was grabbed.

private:
    std::optional<Vector3> hitPoint(const PointerEvent& event) const;
};

/// Lets its target glide to the nearest of some world coordinates: of y when x is locked, else of x.
class DragPosition2 : public DragPosition, public PagedList {
public:
    using PagedList::add;

    std::vector<float> positions;
    float fadeTime = 0.75f;  ///< Real seconds.
    Equations::Enum fadeEquation = Equations::Enum::outCubic;
    float dragScale = 1;  ///< How far the choice looks ahead, in lengths of the drag.
    int vPositionIndex = 0;

    Ref<Component> pageIndex() const { return _pageIndex; }
    void setPageIndex(Ref<Component> dots);

    float getLockPosition() const { return target ? target->position()[snapAxis()] : 0; }
    void setLockPosition(float pos);
    float getLockDeltaPosition() const { return deltaPosition()[snapAxis()]; }
    /// Jumps there as if a drag had ended.
    void setPositionIndex(int index);
    void addCurPosition() { positions.push_back(getLockPosition()); }

    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent&) override;

    static void describe(Class<DragPosition2>& c);

protected:
    void onCreate() override { setPageIndex(_pageIndex); }
    void onStart() override;

private:
    int snapAxis() const { return positionLock == PositionLock::LockPositionX ? 1 : 0; }
    Routine releaseE();
    void slideTo(float pos);

    Ref<Component> _pageIndex;
};

}  // namespace mavu
