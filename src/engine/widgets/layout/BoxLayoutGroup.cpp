/*
 * Shares out a group's room among its children in one line. Measuring sums their sizes along
 * `mainAxis` and takes the largest across it; `arrange` then turns those totals into lengths and
 * insets. Both passes read a child through `childSizes`, so forced expansion counts the same in
 * each. The totals of an axis must be measured before it is arranged.
 */
#include "engine/widgets/layout/BoxLayoutGroup.h"

namespace mavu {

LayoutSizes BoxLayoutGroup::childSizes(RectTransform& child, int axis) const {
    LayoutSizes sizes = Layout::sizes(child, axis);
    if (_forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutSizes BoxLayoutGroup::measureChildren(int axis) {
    const bool inLine = axis == mainAxis;
    auto combine = [inLine](float total, float size) { return inLine ? total + size : std::max(total, size); };
    LayoutSizes total{0, 0, 0};
    for (auto& child : rectChildren) {
        const LayoutSizes sizes = childSizes(*child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    float gaps = padding().sum(axis);
    // Three children with a spacing of 10 add 20. The empty check keeps `size() - 1` from wrapping
    // around.
    if (inLine && !rectChildren.empty()) gaps += _spacing * float(rectChildren.size() - 1);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void BoxLayoutGroup::arrange(int axis) {
    if (axis == mainAxis)
        arrangeLine();
    else
        arrangeAcross();
}

void BoxLayoutGroup::arrangeLine() {
    const LayoutSizes total = layoutSizes(mainAxis);
    const float size = ownSize(mainAxis);
    const float spare = std::max(0.f, size - total.preferred);
    // Two children with minimum 50 and preferred 100 in a room of 150 give 0.5 here, so each gets
    // 75.
    const float towardsPreferred = inverseLerp(total.min, total.preferred, size);
    // With 60 to spare and shares of 1 and 2, a share is worth 20 and the children grow by 20 and
    // 40.
    const float perShare = total.flexible > 0 ? spare / total.flexible : 0;

    float inset = padding().start(mainAxis);
    // Only when no child takes the spare room does the alignment decide where the line begins.
    // `startOffset` adds the padding itself, so it is taken off here.
    if (spare > 0 && total.flexible == 0) inset = startOffset(mainAxis, total.preferred - padding().sum(mainAxis));
    for (auto& child : rectChildren) {
        const LayoutSizes sizes = childSizes(*child, mainAxis);
        const float length = lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perShare;
        placeInLine(*child, inset, length);
        inset += length + _spacing;
    }
}

void BoxLayoutGroup::arrangeAcross() {
    const int axis = 1 - mainAxis;
    const float size = ownSize(axis);
    for (auto& child : rectChildren) {
        const LayoutSizes sizes = childSizes(*child, axis);
        // In a size of 200 with 20 of padding, a child that prefers 100 stays at 100, while a
        // flexible one gets 180.
        const float length = clamp(size - padding().sum(axis), sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
        placeChild(*child, axis, startOffset(axis, length), length);
    }
}

void BoxLayoutGroup::describe(Class<BoxLayoutGroup>& c) {
    c.base<LayoutGroupBase>();
    c.field("spacing", &BoxLayoutGroup::spacing, &BoxLayoutGroup::setSpacing);
    c.field("childForceExpandWidth", &BoxLayoutGroup::childForceExpandWidth, &BoxLayoutGroup::setChildForceExpandWidth);
    c.field("childForceExpandHeight", &BoxLayoutGroup::childForceExpandHeight,
            &BoxLayoutGroup::setChildForceExpandHeight);
}

}  // namespace mavu
