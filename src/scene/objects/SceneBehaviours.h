#pragma once

// Small components that content puts on its objects.

#include "engine/core/Component.h"

namespace mavu {

class Renderer;
class TrailRenderer;

/// Turns a marker the way the main camera looks, while its renderer is enabled.
class Face2Camera : public Component {
public:
    Ref<Renderer> _renderer;  ///< By default the first on or below its object.

    static void describe(Class<Face2Camera>& c);

protected:
    void onCreate() override;
    void onFrame() override;
};

/// Keeps its object at a fixed distance from another.
class Follow2Target : public Component {
public:
    Ref<Transform> target;  ///< By default the head of the figure below its parent.
    Vector3 offset;         ///< In world space.

    static void describe(Class<Follow2Target>& c);

protected:
    void onCreate() override;
    void onFrame() override;
};

/// Lets the trail on its object emit only while that moves fast.
class QmTrail : public Component {
public:
    Vector3 lastPostion;
    Ref<TrailRenderer> smoothTrail;
    float emitSqrDis = 1;  ///< The square of the metres a fixed step that it must exceed.

    static void describe(Class<QmTrail>& c);

protected:
    void onStart() override;
    void onFixedStep() override;
};

/// Keeps an axis marker along the world's axes.
class QmCoordinate : public Component {
protected:
    void onFrame() override { transform()->setRotation(Quaternion::identity); }
};

}  // namespace mavu
