/*
 * Sets the size of its own rectangle, axis by axis, to the minimum or preferred size that
 * `Layout::sizes` gives, capped by a share of the parent's size.
 */
#include "engine/widgets/layout/ContentSizeFitter.h"

namespace mavu {

Vector2 ContentSizeFitter::parentSize() const {
    auto parent = transform()->parent().as<RectTransform>();
    return parent ? parent->size() : Vector2::zero;
}

void ContentSizeFitter::arrange(int axis) {
    if (_fit[axis] == FitMode::Unconstrained) return;
    const LayoutSizes sizes = Layout::sizes(rectTransform(), axis);
    const float size = _fit[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
    // A parent 400 wide with a share of 0.5 caps the width at 200. Without a parent rectangle the
    // limit comes out as 0, which means no cap.
    const float limit = parentSize()[axis] * _maxShare[axis];
    rectTransform().setSizeWithCurrentAnchors(axis, limit > 0 ? std::min(size, limit) : size);
}

void ContentSizeFitter::onLateFrame() {
    // Compares the parent's size once a frame and asks for a rebuild when it differs, but only
    // while a share makes the result depend on it.
    if (_maxShare != Vector2::zero) setProperty(_knownParentSize, parentSize());
}

void ContentSizeFitter::describe(Class<ContentSizeFitter>& c) {
    c.base<LayoutComponent>();
    c.field("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit);
    c.field("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit);
    c.field("maxShare", &ContentSizeFitter::maxShare, &ContentSizeFitter::setMaxShare);
}

}  // namespace mavu
