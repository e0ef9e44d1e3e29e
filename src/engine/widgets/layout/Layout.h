#pragma once

namespace mavu {

class RectTransform;

/// What something asks for along one axis, in canvas units. A negative size is unset.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Share of the space that is left over.
};

/// A component that tells the layout how large its rectangle would like to be. Axis 0 is the width, 1 the height.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Runs children first, before the sizes are read. When heights are measured the widths are already final.
    virtual void measure(int /*axis*/) {}
    virtual LayoutSizes layoutSizes(int axis) = 0;
    /// Of several elements on one object the highest priority that sets a size wins; among equals the largest size.
    virtual int layoutPriority() const { return 0; }
};

/// A component that places its children or sizes its own rectangle.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void arrange(int axis) = 0;
    /// Controllers of their own rectangle run before those of the children.
    virtual bool arrangesChildren() const { return true; }
};

/// Rebuilds dirty layouts once a frame: widths up, x down, heights up, y down.
class Layout {
public:
    /// Asks for a rebuild of whatever lays `rect` out. Cheap, and harmless where nothing does.
    static void markDirty(RectTransform& rect);
    /// Lays out `rect` and the layouts below it at once.
    static void rebuildNow(RectTransform& rect);
    /// Rebuilds everything that is dirty. Runs in every frame's layout stage.
    static void flush();

    /// The sizes of all elements on `rect` combined: none is unset, and the preferred size is at least the minimum.
    static LayoutSizes sizes(RectTransform& rect, int axis);
    /// Whether groups pass `rect` over: it is inactive, or all its layout elements ask to be ignored.
    static bool skips(RectTransform& rect);
};

}  // namespace mavu
