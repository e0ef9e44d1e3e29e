#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"

namespace mavu {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask;

enum class Edge { Left, Right, Top, Bottom };

/// A component with this interface is told when the rectangle of its object changes size, whether active or not.
class IRectListener {
public:
    virtual void onRectChanged() = 0;

protected:
    ~IRectListener() = default;
};

/// A rectangle that hangs in its parent's by two anchors. Axis 0 is x, 1 is y; y runs up.
///
/// Scene data may place it by these short keys, in any order, instead of by its fields:
///
///     anchor: top-left   # center, stretch, left, right, top, bottom, or two joined: top-right, bottom-stretch (a bar
///                        # along the bottom), left-stretch, middle-stretch (all the width), center-stretch (all the
///                        # height). Also puts the pivot there, unless `pivot` is given.
///     size: [200, 56]    # or `width` and `height`; of no effect on a stretched axis
///     margin: 16         # from the parent's edges that it is anchored to; also [sides, top and bottom],
///                        # [left, top, right, bottom] or {left: 8, top: 16}
///     pos: [8, -8]       # moves it from there
class RectTransform : public Transform {
public:
    /// The transform of the node's object; null if that is a plain one.
    static Ref<RectTransform> of(const SceneNode& node) { return node.transform().as<RectTransform>(); }

    /// Relative to the pivot.
    Rect rect() const { return {-_pivot * _size, _size}; }
    Vector2 size() const { return _size; }

    Vector2 anchorMin() const { return _anchorMin; }
    void setAnchorMin(Vector2 anchor) { setAnchors(anchor, _anchorMax); }
    Vector2 anchorMax() const { return _anchorMax; }
    void setAnchorMax(Vector2 anchor) { setAnchors(_anchorMin, anchor); }
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    /// Keeps the anchored position, and so moves the rectangle.
    void setPivot(Vector2 pivot);

    /// Of the pivot, from its place between the anchors.
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void setAnchoredPosition(Vector2 position) { setPlacement(position, _sizeDelta); }
    Vector3 anchoredPosition3D() const { return Vector3(_anchoredPosition, localPosition().z); }
    void setAnchoredPosition3D(Vector3 position);
    /// The size less the distance between the anchors.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vector2 delta) { setPlacement(_anchoredPosition, delta); }
    void setPlacement(Vector2 anchoredPosition, Vector2 sizeDelta);
    void setLocalPosition(Vector3 position) override;

    /// The lower left corner from the lower anchor, and the upper right one from the upper anchor.
    Vector2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void setOffsetMin(Vector2 offset) { setOffsets(offset, offsetMax()); }
    Vector2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void setOffsetMax(Vector2 offset) { setOffsets(offsetMin(), offset); }
    void setOffsets(Vector2 min, Vector2 max) { setPlacement(min + (max - min) * _pivot, max - min); }

    void setSizeWithCurrentAnchors(int axis, float size);
    /// Moves the anchors of that edge's axis to the edge.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;

    /// These go through `camera`; without one the world is the screen's pixels, as on an overlay canvas.
    /// Points are none when the pointer's ray misses the rectangle's plane.
    std::optional<Vector3> screenToWorld(Vector2 screenPoint, const Ref<Camera>& camera) const;
    std::optional<Vector2> screenToLocal(Vector2 screenPoint, const Ref<Camera>& camera) const;
    bool containsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera) const;
    /// The pixels that its corners span, as its canvas shows it.
    Rect screenRect() const;

    /// The enabled components that canvases look for, kept here so that a frame needs no queries.
    struct Parts {
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        Ref<Mask> mask;
        Ref<RectMask> rectMask;
        Ref<Canvas> canvas;  ///< Also when disabled.
    };
    Parts& parts() { return _parts; }
    const Parts& parts() const { return _parts; }

    static void describe(Class<RectTransform>& c);

protected:
    void reparented(Keep keep) override;
    void onEnable() override;
    void onDisable() override;

private:
    /// What the short keys have said so far. Placing the rectangle in any other way drops it.
    struct Plan {
        Vector2 position, size, lowMargin, highMargin;
    };

    Rect parentRect() const;
    Vector2 anchorPoint(const Rect& parent) const;
    /// Derives the size and local position, and passes a change on to the children.
    void update();

    Plan& plan();
    void followPlan();
    void planAnchor(const Data& name);
    void planMargin(const Data& margin);

    Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition, _sizeDelta{100, 100};
    Vector2 _size{100, 100};
    Vector2 _shownPivot{0.5f, 0.5f};  ///< The pivot that the children were last placed by.
    std::optional<Plan> _plan;
    bool _pivotGiven = false;
    Parts _parts;
};

/// A component whose object must have a rectangle.
class UiComponent : public Component {
public:
    /// Raises an error on an object with a plain transform.
    RectTransform& rectTransform() const;
};

}  // namespace mavu
