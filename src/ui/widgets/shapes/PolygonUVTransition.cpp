/*
 * Fades the polygon's UV scale towards one value per state of the control. Pointer events and
 * deselection end in goTo, which replaces the running fade with a new play routine. show drives
 * the whole appearance: it turns the component on, whose onEnable grows the texture from hide, or
 * it runs hideE, which shrinks the texture and then deactivates the object. The example component
 * swings the scale without any events.
 */
#include "ui/widgets/shapes/PolygonUVTransition.h"

#include "engine/widgets/controls/Selectable.h"
#include "tween/TimeEquation.h"
#include "ui/widgets/shapes/Polygon.h"

namespace mavu {

bool PolygonUVTransition::interactable() const {
    // Without a Selectable beside it, the polygon counts as interactable.
    Ref<Selectable> control = get<Selectable>();
    return !control || control->interactable();
}

void PolygonUVTransition::setInteractable(bool value) {
    if (auto control = get<Selectable>()) control->setInteractable(value);
}

void PolygonUVTransition::onEnable() {
    if (!polygon) polygon = get<Polygon>();
    if (FAILED_IF(polygon == null)) return;
    polygon->setUvScale(hide);
    if (hasSelection)
        goTo(highlighted);
    else if (interactable())
        goTo(normal);
}

void PolygonUVTransition::onDeselect() {
    hasSelection = false;
    goTo(interactable() ? normal : disabled);
}

void PolygonUVTransition::goTo(float scale) {
    // One fade at a time: two would both write the scale in every frame.
    stopAllRoutines();
    if (active()) startRoutine(play(scale));
}

Routine PolygonUVTransition::play(float to) {
    if (!polygon) co_return;
    // Starting from the current scale lets an interrupted fade turn round without a jump. From -5
    // to 1, s = 0.5 gives -2.
    const float from = polygon->uvScale();
    for (float s : TimeEquation().outCubic().play(fadeDuration)) {
        polygon->setUvScale(lerpUnclamped(from, to, s));
        co_await nextFrame();
    }
}

void PolygonUVTransition::show(bool v) {
    // hideE disables the component first, so a second hide returns here and lets the running one
    // finish.
    if (!v && !enabled()) return;
    stopAllRoutines();
    if (!v) {
        if (active()) startRoutine(hideE());
        return;
    }
    // In this order, so that one that was caught while hiding grows again.
    setInteractable(true);
    // onEnable asks interactable() before it grows to normal, so the control must be on by now.
    setEnabled(true);
    setActive(true);
}

Routine PolygonUVTransition::hideE() {
    setEnabled(false);
    setInteractable(false);
    co_await play(hide);
    setActive(false);
}

void PolygonUVTransition::describe(Class<PolygonUVTransition>& c) {
    using Self = PolygonUVTransition;
    c.field("fadeDuration", &Self::fadeDuration);
    c.field("normal", &Self::normal);
    c.field("highlighted", &Self::highlighted);
    c.field("pressed", &Self::pressed);
    c.field("disabled", &Self::disabled);
    c.field("hide", &Self::hide);
    c.field("polygon", &Self::polygon);
}

Routine Example_Polygon_UVTween::swingE() {
    constexpr float secondsEachWay = 2.5f;
    Ref<Polygon> polygon = get<Polygon>();
    if (FAILED_IF(polygon == null)) co_return;
    for (float s : TimeEquation().inOutCubic().playPingPong(secondsEachWay)) {
        polygon->setUvScale(lerpUnclamped(begin, end, s));
        co_await nextFrame();
    }
}

void Example_Polygon_UVTween::describe(Class<Example_Polygon_UVTween>& c) {
    c.field("begin", &Example_Polygon_UVTween::begin);
    c.field("end", &Example_Polygon_UVTween::end);
}

}  // namespace mavu
