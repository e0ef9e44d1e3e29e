#pragma once

#include "engine/widgets/layout/LayoutComponent.h"
#include "engine/widgets/text/TextSettings.h"

namespace mavu {

/// Room kept free inside a rectangle. As data: one number, `[sides, ends]` or `[left, right, top, bottom]`.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float start(int axis) const { return axis == 0 ? left : top; }
    float sum(int axis) const { return axis == 0 ? left + right : top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

template <>
struct Codec<RectOffset> {
    static void read(RectOffset& offset, const Data& data, const ReadContext&);
    static Data write(const RectOffset& offset);
    static void remap(RectOffset&, const Remap&) {}
};

/// Places its children, and reports the room that they need to the layout above. Insets count from the left and the
/// top.
class LayoutGroupBase : public LayoutComponent, public ILayoutElement, public ILayoutController, public IRectListener {
public:
    RectOffset padding() const { return _padding; }
    void setPadding(RectOffset value) { setProperty(_padding, value); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void setChildAlignment(TextAnchor value) { setProperty(_childAlignment, value); }

    /// Collects `rectChildren` when the widths are measured, and keeps what `measureChildren` gives.
    void measure(int axis) override;
    LayoutSizes layoutSizes(int axis) override { return _totals[axis]; }

    static void describe(Class<LayoutGroupBase>& c);

protected:
    /// What the group asks for, its padding included.
    virtual LayoutSizes measureChildren(int axis) = 0;

    float ownSize(int axis) const { return rectTransform().size()[axis]; }
    /// The inset at which a block of that size begins, by padding and alignment.
    float startOffset(int axis, float sizeWithoutPadding) const;
    static void placeChild(RectTransform& child, int axis, float inset, float size);

    void onChildrenChanged() override { setDirty(); }
    void onRectChanged() override;

    /// The children that take part.
    std::vector<Ref<RectTransform>> rectChildren;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    LayoutSizes _totals[2]{{0, 0, 0}, {0, 0, 0}};
    Vector2 _knownSize;
};

}  // namespace mavu
