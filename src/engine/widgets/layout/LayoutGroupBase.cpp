/*
 * Supplies what groups share: the list of children, the stored totals, alignment and padding.
 * `measure` must run for axis 0 first, as it fills the list that later steps use.
 */
#include "engine/widgets/layout/LayoutGroupBase.h"

namespace mavu {

void Codec<RectOffset>::read(RectOffset& offset, const Data& data, const ReadContext&) {
    const auto v = data.isList() ? fromData<std::vector<float>>(data) : std::vector{data.asFloat()};
    if (v.size() == 4)
        offset = {v[0], v[1], v[2], v[3]};
    else if (v.size() == 1 || v.size() == 2)
        offset = {v.front(), v.front(), v.back(), v.back()};
    else
        data.fail("a padding has one, two or four numbers");
}

Data Codec<RectOffset>::write(const RectOffset& offset) {
    return toData(std::vector{offset.left, offset.right, offset.top, offset.bottom});
}

void LayoutGroupBase::measure(int axis) {
    if (axis == 0) {
        // The height pass keeps this list, so both axes deal with the same children.
        rectChildren.clear();
        for (auto& child : transform()->childList())
            if (auto rect = child.as<RectTransform>(); rect && !Layout::skips(*rect)) rectChildren.push_back(rect);
    }
    _totals[axis] = measureChildren(axis);
}

float LayoutGroupBase::startOffset(int axis, float sizeWithoutPadding) const {
    const int third = axis == 0 ? int(_childAlignment) % 3 : int(_childAlignment) / 3;
    // `third` is 0, 1 or 2, hence none, half or all of the free room. For a block of 100 in 200
    // with 10 of padding on each side, 1 gives 10 + 80 / 2 = 50.
    return _padding.start(axis) + (ownSize(axis) - sizeWithoutPadding - _padding.sum(axis)) * third / 2;
}

void LayoutGroupBase::placeChild(RectTransform& child, int axis, float inset, float size) {
    child.setInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, inset, size);
}

void LayoutGroupBase::onRectChanged() { setProperty(_knownSize, rectTransform().size()); }

void LayoutGroupBase::describe(Class<LayoutGroupBase>& c) {
    c.base<LayoutComponent>();
    c.field("padding", &LayoutGroupBase::padding, &LayoutGroupBase::setPadding);
    c.field("childAlignment", &LayoutGroupBase::childAlignment, &LayoutGroupBase::setChildAlignment);
}

}  // namespace mavu
