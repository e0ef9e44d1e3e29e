/*
 * Turns presses, drags, the wheel and elapsed time into moves of the content within its parent.
 * Each axis is reckoned on its own in an Extent measured from the current transforms, and
 * setOffset applies the result and raises onScrolled. While one pointer owns the drag, onLateFrame
 * samples the content's speed; once it lets go, the same method hands that speed to coast, which
 * slides, springs back or stops.
 */
#include "engine/widgets/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/widgets/controls/PointerIn.h"
#include "engine/widgets/layout/Layout.h"

namespace mavu {
namespace {

// A fling at 1000 units a second is down to 50 after one second and rests after about 1.6.
constexpr float speedKeptPerSecond = 0.05f;
constexpr float restingSpeed = 8;
constexpr float springSeconds = 0.08f;
constexpr float negligible = 0.05f;

/// How far the content follows a pull past its end: less and less, and never by a whole view.
float resisted(float pull, float viewSize) {
    // In a view of 100 a pull of 100 gives about 35, and a pull of 1000 about 85.
    return viewSize > 0 ? sign(pull) * viewSize * (1 - 1 / (1 + 0.55f * std::abs(pull) / viewSize)) : 0;
}

}  // namespace

Vector2 ScrollView::viewSize() const { return content ? viewport()->size() : Vector2::zero; }

// With a view from 0 to 100 and content from -50 to 250, offset is 50 and slack 200.
ScrollView::Extent ScrollView::extent(int axis) const {
    if (!content) return {};
    const Rect view = viewport()->rect(), own = content->rect();
    const float scale = content->localScale()[axis];
    const float spare = view.size()[axis] - own.size()[axis] * scale;
    // Content that fits rests where its pivot puts it.
    const float low =
        content->localPosition()[axis] + own.min()[axis] * scale - std::max(0.f, spare) * content->pivot()[axis];
    return {view.min()[axis] - low, std::max(0.f, -spare)};
}

void ScrollView::setOffset(int axis, float offset) {
    // A higher offset means content further down or left, so the step is the old offset less the
    // new one.
    const float move = extent(axis).offset - offset;
    if (move == 0) return;
    Vector2 place = content->anchoredPosition();
    place[axis] += move;
    content->setAnchoredPosition(place);
    onScrolled();
}

float ScrollView::position(int axis) const {
    const Extent now = extent(axis);
    if (now.slack > negligible) return now.offset / now.slack;
    if (std::abs(now.offset) <= negligible) return 0;
    // Without slack there is no range to divide by, so a pull counts in views beyond the nearer
    // end: 20 in a view of 100 gives 1.2, and -20 gives -0.2.
    return (now.offset > 0 ? 1 : 0) + now.offset / std::max(viewSize()[axis], 1.f);
}

void ScrollView::setPosition(int axis, float value) {
    if (!content || !std::isfinite(value)) return;
    // Slack depends on sizes that a pending layout may still change.
    Layout::flush();
    _velocity[axis] = 0;
    setOffset(axis, value * slack(axis));
}

void ScrollView::setNormalizedPosition(Vector2 value) {
    for (int axis : {0, 1}) setPosition(axis, value[axis]);
}

void ScrollView::scrollIntoView(RectTransform& target) {
    if (!content || !target.isBelow(content)) return;
    Layout::flush();
    stopMovement();
    const Rect view = viewport()->rect();
    auto inView = [&](Vector2 point) {
        return viewport()->inverseTransformPoint(target.transformPoint(Vector3(point))).xy();
    };
    // A target from 120 to 150 in a view from 0 to 100 is 50 above, which raises the offset by 50.
    const Vector2 below = view.min() - inView(target.rect().min()), above = inView(target.rect().max()) - view.max();
    for (int axis : {0, 1}) {
        if (!scrolls(axis)) continue;
        const Extent now = extent(axis);
        setOffset(axis, clamp(now.offset + std::max(0.f, above[axis]) - std::max(0.f, below[axis]), 0, now.slack));
    }
}

void ScrollView::onPotentialDrag(PointerEvent& event) {
    if (event.isLeft()) stopMovement();
}

void ScrollView::onBeginDrag(PointerEvent& event) {
    // A second pointer is ignored until the first lets go.
    if (!event.isLeft() || !content || _dragPointer) return;
    _dragPointer = event.pointerId;
    _dragStart = pointerIn(event, *viewport());
    // The speed is sampled from here too, or the first frame would measure a jump from an old
    // place.
    _dragStartPosition = _lastPosition = content->anchoredPosition();
}

void ScrollView::onDrag(PointerEvent& event) {
    if (!event.isLeft() || _dragPointer != event.pointerId || !content) return;
    // Measured from the start of the drag, so each event finds the full pull and not one already
    // resisted.
    const Vector2 wanted = _dragStartPosition + pointerIn(event, *viewport()) - _dragStart;
    for (int axis : {0, 1}) {
        if (!scrolls(axis)) continue;
        Extent pulled = extent(axis);
        // The offset the content would have at the wanted place. With slack 200 and a view of 100,
        // an offset of 300 is 100 past the end and is shown near 235.
        pulled.offset -= wanted[axis] - content->anchoredPosition()[axis];
        const float past = pulled.overshoot();
        setOffset(axis, pulled.offset - past + (elastic ? resisted(past, viewSize()[axis]) : 0));
    }
}

void ScrollView::onEndDrag(PointerEvent& event) {
    if (event.isLeft() && _dragPointer == event.pointerId) _dragPointer.reset();
}

void ScrollView::onScroll(PointerEvent& event) {
    Vector2 steps = event.scrollDelta;
    // Most mice have one wheel, and it has to move a row too.
    if (!vertical && steps.x == 0) steps.x = -steps.y;
    stopMovement();
    for (int axis : {0, 1})
        if (const Extent now = extent(axis); scrolls(axis))
            setOffset(axis, clamp(now.offset + steps[axis] * wheelStep, 0, now.slack));
}

void ScrollView::onLateFrame() {
    const float seconds = Time::realDelta();
    if (!content || seconds <= 0) return;
    if (_dragPointer) {
        const Vector2 place = content->anchoredPosition();
        // At 0.01 s a frame a fifth of the measured speed is blended in, so a pause before the
        // release lets the fling die down.
        _velocity = lerp(_velocity, (place - std::exchange(_lastPosition, place)) / seconds, seconds * 20);
        return;
    }
    for (int axis : {0, 1})
        if (scrolls(axis)) coast(axis, seconds);
}

void ScrollView::coast(int axis, float seconds) {
    float& velocity = _velocity[axis];
    // The content may be about to grow: a size that is out of date must not pull it back.
    if (std::abs(extent(axis).overshoot()) > negligible) Layout::flush();
    const Extent now = extent(axis);
    const float past = now.overshoot();
    if (std::abs(past) > negligible) {
        // The velocity is the content's and runs against the offset, hence both minus signs.
        float left = elastic ? -smoothDamp(-past, 0, velocity, springSeconds, seconds) : 0;
        if (std::abs(left) < 0.5f) left = velocity = 0;
        return setOffset(axis, now.offset - past + left);
    }
    velocity *= std::pow(speedKeptPerSecond, seconds);
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    if (velocity == 0) return;
    const float offset = now.offset - velocity * seconds;
    // Elastic content may run past its end here; the spring takes over in the next frame with the
    // speed that is left.
    setOffset(axis, elastic ? offset : clamp(offset, 0, now.slack));
}

void ScrollView::onDisable() {
    // A pointer left here would make onBeginDrag refuse every later drag.
    _dragPointer.reset();
    stopMovement();
}

void ScrollView::describe(Class<ScrollView>& c) {
    c.field("content", &ScrollView::content);
    c.field("horizontal", &ScrollView::horizontal);
    c.field("vertical", &ScrollView::vertical);
    c.field("elastic", &ScrollView::elastic);
    c.field("wheelStep", &ScrollView::wheelStep);
    c.property("normalizedPosition", &ScrollView::normalizedPosition, &ScrollView::setNormalizedPosition);
    c.property("horizontalNormalizedPosition", &ScrollView::horizontalNormalizedPosition,
               &ScrollView::setHorizontalNormalizedPosition);
    c.property("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition,
               &ScrollView::setVerticalNormalizedPosition);
}

}  // namespace mavu
