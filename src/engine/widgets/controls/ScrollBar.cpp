/*
 * Ties a handle on a track to one axis of a scroll view, in fractions of the track. Pointer events
 * set the view's position, and onLateFrame places the handle from it, so scrolling by other means
 * moves the handle too.
 */
#include "engine/widgets/controls/ScrollBar.h"

#include "engine/widgets/controls/PointerIn.h"

namespace mavu {
namespace {
constexpr float shortestHandle = 40;
}

float ScrollBar::handleLength() const {
    const float seen = view->viewSize()[axis()];
    const float share = seen / std::max(seen + view->slack(axis()), 1.f);
    // A view of 300 with a slack of 900 gives 0.25, but on a track of 100 the shortest handle wins
    // with 0.4.
    return clamp01(std::max(share, shortestHandle / std::max(track()->size()[axis()], 1.f)));
}

float ScrollBar::pointerAt(const PointerEvent& event) const {
    const Rect area = track()->rect();
    return (pointerIn(event, *track()) - area.min())[axis()] / std::max(area.size()[axis()], 1.f);
}

void ScrollBar::onPointerDown(PointerEvent& event) {
    if (!accepts(event) || !view) return;
    Selectable::onPointerDown(event);
    const float length = handleLength();
    _grabOffset = pointerAt(event) - clamp01(view->position(axis())) * (1 - length);
    // A press beside the handle takes it by its middle, so onDrag centres it on the pointer as far
    // as the track allows.
    if (_grabOffset < 0 || _grabOffset > length) _grabOffset = length / 2;
    onDrag(event);
}

void ScrollBar::onDrag(PointerEvent& event) {
    // The handle's low end travels from 0 to 1 - length: at length 0.25, a low end of 0.375 is
    // position 0.5.
    if (accepts(event) && view)
        view->setPosition(axis(), inverseLerp(0, 1 - handleLength(), pointerAt(event) - _grabOffset));
}

void ScrollBar::onLateFrame() {
    Selectable::onLateFrame();
    if (!view || !handleRect) return;
    const bool needed = view->slack(axis()) > 1;
    handleRect->setActive(needed);
    if (auto plate = get<Graphic>()) plate->setEnabled(needed);
    if (!needed) return;

    const float length = handleLength();
    Vector2 low = handleRect->anchorMin(), high = handleRect->anchorMax();
    low[axis()] = clamp01(view->position(axis())) * (1 - length);
    high[axis()] = low[axis()] + length;
    handleRect->setAnchors(low, high);
}

void ScrollBar::describe(Class<ScrollBar>& c) {
    c.base<Selectable>();
    c.field("view", &ScrollBar::view);
    c.field("handleRect", &ScrollBar::handleRect);
    c.field("vertical", &ScrollBar::vertical);
}

}  // namespace mavu
