#pragma once

#include "foundation/input/MultiTouchInput.h"

namespace mavu {

class QmCamera;

/// What a one-finger drag can be routed to. Each acts on the main camera's present parent. Deltas are screen pixels.
class QmCameraInput {
public:
    Ref<QmCamera> parent;

    virtual void onOneTouchBegin(MultiTouchInput& /*mtt*/) {}
    virtual void onOneTouchMove(const MultiTouchInput::Pointer& /*eventData*/) {}
    virtual void onOneTouchEnd(const MultiTouchInput::Pointer& /*eventData*/) {}

protected:
    ~QmCameraInput() = default;
};

/// Orbits, and coasts to rest after the release.
class QmCameraRotation final : public QmCameraInput {
public:
    /// The square of either is the degrees of one pixel.
    float rotationScale = 0.4f, rotationScaleInFps = 0.2f;
    float smoothTime = 0.1f;  ///< Seconds.
    float stopVelocity = 0.001f;

    void onOneTouchBegin(MultiTouchInput& mtt) override;
    void onOneTouchEnd(const MultiTouchInput::Pointer&) override { end = true; }

    static void describe(Class<QmCameraRotation>& c);

private:
    Routine onOneTouchMoveE(Ref<MultiTouchInput> mtt, float rotScale);

    bool end = false;
};

/// Pans.
class QmCameraMove final : public QmCameraInput {
public:
    float moveScale = -0.00025f;  ///< The share of the orbit distance for one pixel.
    float moveScaleInFps = 10;    ///< Stands in for that distance.

    void onOneTouchMove(const MultiTouchInput::Pointer& eventData) override { _doMove(eventData.delta); }
    void doMove(MultiTouchInput& mtt) { _doMove(mtt.towPointersDelta()); }
    void _doMove(Vector2 delta);

    static void describe(Class<QmCameraMove>& c);
};

/// Changes the orbit distance or, in first person, walks.
class QmCameraZoom final : public QmCameraInput {
public:
    float zoomScale = 0.005f;      ///< The share of the distance for one pixel.
    float zoomScaleInFps = 0.02f;  ///< Metres for one pixel.

    void onOneTouchMove(const MultiTouchInput::Pointer& eventData) override { _doZoom(eventData.delta.y); }
    void doZoom(MultiTouchInput& mtt);
    void _doZoom(float x);

    static void describe(Class<QmCameraZoom>& c);
};

/// Rolls about the line of sight.
class QmCameraRotationZ final : public QmCameraInput {
public:
    float rotationScale = 0.4f;   ///< Degrees for one pixel.
    float touchEnableAngle = 15;  ///< Two fingers must twist further than this first, so that a pinch stays level.

    void onOneTouchMove(const MultiTouchInput::Pointer& eventData) override;
    void onTwoTouchBegin() { a = Quaternion::identity; }
    void doRotationZ(MultiTouchInput& mtt);

    static void describe(Class<QmCameraRotationZ>& c);

private:
    Quaternion a;  ///< The twist so far.
};

}  // namespace mavu
