/*
 * Moves, resizes and cuts panels, and places their pictures, by gestures of one or two pointers.
 * The frame or image toggle chooses target, the rect that the gestures then change, and the frames
 * touched on the way gather in selects. Until the user confirms, only the rects on the page
 * change: on_yesTransform saves the frames from their rects, while on_closeTransform sets the
 * rects back from the frames. One-pointer handling also prepares the scales and the time that a
 * following two-pointer gesture relies on.
 */
#include "drawing/panels/comics/QmStripComicsPanel.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/EventSystem.h"
#include "foundation/helpers/GeometryEx.h"
#include "ui/events/UIMultiTouchInput.h"
#include "ui/widgets/shapes/Trapezoidal.h"

namespace mavu {
namespace {

using FrameData = StripComicsController::FrameData;

constexpr Vector2 centre{0.5f, 0.5f};
/// A pinch resizes an axis when more than this share of its direction runs along it.
constexpr float leastShare = 0.3f;

/// Towards zero.
Vector2 snapped(Vector2 value, float step) {
    // fmod keeps the sign of its first argument, so with a step of 10 both 27 and -27 move towards
    // zero, to 20 and -20. A step of 0 turns snapping off.
    return step > 0 ? value - Vector2(std::fmod(value.x, step), std::fmod(value.y, step)) : value;
}

/// A desk's two fingers always lie side by side, and so could change no height. Its drag pulls a corner instead.
bool pullsCorner() { return Input::deskGesture() && !Input::deskGesture()->fromWheel; }

}  // namespace

// An option whose toggle has not been remembered yet counts as off.
bool QmStripComicsPanel::isOn(const Ref<Toggle>& option) { return option && option->isOn(); }

void QmStripComicsPanel::setTransformPanelVisible(bool v) {
    showBars(!v);
    find("view_fullScreen")->setActive(!v);
    find("view_transform/transform")->setActive(v);
    if (v) comics()->playSelectFx();
}

void QmStripComicsPanel::showTransformButtons(const std::string& ab) {
    const auto buttons = find("view_transform/transform/buttons")->children();
    // The first and last children are left as they are. Writing i + 1 < size, not i < size - 1,
    // keeps the unsigned arithmetic from wrapping when there are no children.
    for (size_t i = 1; i + 1 < buttons.size(); ++i) buttons[i]->setActive(contains(buttons[i]->name(), ab));
}

void QmStripComicsPanel::addSelect(const Frame& f) {
    // Keeps selects free of duplicates, so a frame touched by several gestures is saved or reset
    // once.
    if (std::ranges::count(selects, f) == 0) selects.push_back(f);
}

// Searches by hierarchy, so a picture's rect, which lies inside a panel, also leads to the frame
// of that panel.
void QmStripComicsPanel::addSelectOf(const Ref<Transform>& part) {
    for (auto& frame : comics()->frames)
        if (part->isBelow(frame->frameRect)) addSelect(frame);
}

void QmStripComicsPanel::on_frameTransform(Ref<Toggle> t) {
    if (!t->isOn() || !hasDocument()) return;
    // Must come before target changes, since it restores the pivot of the old target and closes a
    // cut that is still running.
    releaseTarget();
    showTransformButtons("_A");
    target = curFrame()->frameRect;
    addSelect(curFrame());
}

void QmStripComicsPanel::on_imageTransform(Ref<Toggle> t) {
    if (!t->isOn() || !hasDocument()) return;
    releaseTarget();
    showTransformButtons("_B");
    target = curFrame()->imageRT();
}

void QmStripComicsPanel::on_B_fillUp() {
    const Ref<Transform> panel = target->parent()->parent();
    // The picture hangs two levels below its panel, and the panel's place among its siblings is
    // used as the frame index. The panels therefore have to lie in frame order.
    const Frame frame = comics()->getFrame(panel->siblingIndex());
    if (!frame->image) return;
    // Presses alternate between half the texture's size, which insertImage also gives a new
    // picture, and the full size of the panel. An 800x600 texture gets 400x300 in the first case.
    target->setPlacement(Vector2::zero, reset ? frame->image->size() / 2 : frame->frameRect->sizeDelta());
    target->setLocalRotation(Quaternion::identity);
    reset = !reset;
    addSelect(frame);
}

void QmStripComicsPanel::releaseTarget() {
    // A corner or edge pivot from an unfinished resize must not outlive the gesture, because
    // anchored positions are measured from the pivot.
    if (target) setTargetPivot(centre);
    endTrapezoidalMatch();
    target = nullptr;
}

std::vector<QmStripComicsPanel::Frame> QmStripComicsPanel::endTransform() {
    releaseTarget();
    setTransformPanelVisible(false);
    // Hands the touched frames to the caller and leaves the list empty for the next transform.
    return std::exchange(selects, {});
}

void QmStripComicsPanel::on_yesTransform() {
    // Ending first puts the pivot back to the centre, so the positions saved next are those of the
    // centre.
    const std::vector<Frame> changed = endTransform();
    if (isOn(_framesMatch))
        comics()->saveAllFromFrameRect();
    else
        comics()->saveFromFrameRect(changed);
    comics()->updateContentHeight();
}

void QmStripComicsPanel::on_closeTransform() {
    for (auto& frame : endTransform()) comics()->resetToFrameRect(frame);
    if (isOn(_framesMatch)) comics()->resetAllToFrameRect();
    comics()->updateContentHeight();
}

void QmStripComicsPanel::onOneTouchClick(PointerEvent event) {
    for (const RaycastResult& hit : EventSystem::current()->raycastAll(event.position)) {
        const Ref<Transform> shape = hit.object->transform();
        // Hits on other controls or outside the page are skipped; the first matching shape ends
        // the search.
        if ((shape->name() != "on" && shape->name() != "onP") || !shape->isBelow(comics()->contentFrames())) continue;
        shape->parent()->get<Button>()->onClick();
        comics()->playSelectFx();
        // The current frame is read after the click, so that a selection made by the click already
        // counts.
        return addSelect(curFrame());
    }
}

void QmStripComicsPanel::onOneTouchBegin() {
    const Ref<Camera> camera = comics()->scCamera();
    // The orthographic size is half the visible height in world units. With size 75 and 1500
    // pixels, one pixel is 2 * 75 / 1500 = 0.1 units; dividing by the page's scale then gives page
    // units.
    const float worldPerPixel = 2 * camera->orthographicSize() / float(std::max(camera->pixelHeight(), 1));
    transformMoveScale = transformSizeScale = worldPerPixel / comics()->transform()->localScale().x;
    // onTwoTouchBegin compares this with the time of the second pointer.
    pointATime = Time::realNow();
    targetAlignPosition = target->anchoredPosition();
    endTrapezoidalMatch();
    addSelectOf(target);
}

void QmStripComicsPanel::onOneTouchMove(Ref<UIMultiTouchInput> input) {
    const Vector2 by = input->pointerADelta() * transformMoveScale;
    // A match that handles the pointer replaces the plain drag. It returns false when no match
    // runs and no other panel lies under the pointer, and then the panel moves freely.
    if (cutMode() && trapezoidalMatch(input->pointerA())) return;
    if (cutMode() || isImage())
        target->setAnchoredPosition(target->anchoredPosition() + by);
    else
        movePanel(by);
}

void QmStripComicsPanel::movePanel(Vector2 by) {
    // The unsnapped position is summed separately, or slow drags would be lost: with a step of 10,
    // moves of 4, 4 and 4 reach 12 and snap to 10, whereas snapping each sum in turn would stay at
    // 0.
    targetAlignPosition += by;
    target->setAnchoredPosition(snapped(targetAlignPosition, isOn(_alignAuto) ? comics()->alignSize : 0));
    const Frame lowest = comics()->updateContentHeight();
    // When the moved panel itself sets the page's height, the view follows it down.
    if (lowest && lowest->frameRect == target) comics()->scrollToBottom();
}

void QmStripComicsPanel::setTargetPivot(Vector2 pivot) {
    // Shifts the position along with the pivot so that the rect stays where it is. For a width of
    // 100, going from pivot 0.5 to 1 adds 50 to x.
    target->setAnchoredPosition(target->anchoredPosition() - (target->pivot() - pivot) * target->sizeDelta());
    target->setPivot(pivot);
}

void QmStripComicsPanel::onTwoTouchBegin(Ref<UIMultiTouchInput> input) {
    targetAlignSize = target->sizeDelta();
    if (cutMode() || isImage()) return;
    Vector2 pivot = centre;
    if (pullsCorner()) {
        const Vector2 mouse =
            target->screenToLocal(Input::deskGesture()->origin, comics()->scCamera()).value_or(centre);
        // The pivot is at the centre here, so the signs tell which corner the mouse is nearest.
        // They also turn an outward pull to the left or downwards into growth.
        transformSizeScaleByPivot = {mouse.x < 0 ? -1.f : 1.f, mouse.y < 0 ? -1.f : 1.f};
        // Fixes the opposite corner: a pull at the upper right, (1, 1), gives pivot (0, 0).
        pivot -= transformSizeScaleByPivot / 2;
    } else {
        const Vector2 d = -input->towPointersDirection().normalized();
        // A second finger that comes late resizes from one edge and leaves the opposite one in
        // place; a quick one resizes around the centre.
        const bool fromEdge = Time::realNow() - pointATime > transformSizeScaleTimeByPivot;
        for (int axis : {0, 1}) {
            // For a unit direction, a diagonal pinch has about 0.71 on both axes and resizes both,
            // while one with 0.98 and 0.17 changes only the width.
            const bool resized = std::abs(d[axis]) > leastShare;
            transformSizeScaleByPivot[axis] = resized ? 1 : 0;
            if (resized && fromEdge) pivot[axis] = d[axis] > 0 ? 1 : 0;
        }
    }
    setTargetPivot(pivot);
}

void QmStripComicsPanel::onTwoTouchMove(Ref<UIMultiTouchInput> input) {
    if (isImage()) return transformImage(*input);
    if (cutMode()) return;
    const Vector2 pixels = pullsCorner() ? input->towPointersDelta() : input->towPointersDistanceDelta();
    resizePanel(pixels * transformSizeScaleByPivot * transformSizeScale);
}

void QmStripComicsPanel::resizePanel(Vector2 by) {
    const float step = comics()->alignSize;
    const bool snaps = isOn(_alignAuto);
    // With snapping on, the unsnapped size is summed as in movePanel; without it, each change
    // starts from the actual size.
    targetAlignSize = (snaps ? targetAlignSize : target->sizeDelta()) + by;
    // Sizes snap to two steps so that, around a centred pivot, each edge moves by one whole step.
    // With a step of 10, 47 becomes 40, and 15 would become 0 but is held at the minimum of 10.
    target->setSizeDelta(max(snapped(targetAlignSize, snaps ? 2 * step : 0), Vector2(step, step)));
    target->send("updateRect");
    comics()->updateContentHeight();
}

void QmStripComicsPanel::transformImage(UIMultiTouchInput& input) {
    // A size of zero could never be pinched open again.
    const float factor = std::max(0.1f, 1 + input.towPointersDistance1DDelta() * imageSizeScale);
    // An axis whose option is off keeps its size, while the rotation below applies either way.
    const Vector2 scale(isOn(_scaleX) ? factor : 1, isOn(_scaleY) ? factor : 1);
    target->setSizeDelta(target->sizeDelta() * scale);
    target->setLocalRotation(input.towPointersRotationDelta() * target->localRotation());
}

void QmStripComicsPanel::onTwoTouchEnd() {
    // The transform may have been closed while both pointers were still down.
    if (!target) return;
    setTargetPivot(centre);
    // The pointer that stays goes on moving it from here.
    targetAlignPosition = target->anchoredPosition();
}

Ref<Trapezoidal> QmStripComicsPanel::findBaseTrapezoidal(Vector2 pointer) const {
    for (auto& frame : comics()->frames)
        if (frame->frameRect != target && frame->frameRect->containsScreenPoint(pointer, comics()->scCamera()))
            return frame->on();
    return nullptr;
}

void QmStripComicsPanel::beginTrapezoidalMatch(const Ref<Trapezoidal>& base, const Ref<Trapezoidal>& top) {
    baseTrapezoidal = base;
    topTrapezoidal = top;
    // Two panels that were cut from one start again from the whole.
    baseTrapezoidalPoints = base->isRect() || top->isRect() ? base->points : base->getLastPoints();
    // Starts as an empty rect at the shape's own position and grows to enclose each corner in
    // world space.
    baseWorldRect = {base->transform()->position().xy(), Vector2::zero};
    for (Vector2 corner : *baseTrapezoidalPoints)
        baseWorldRect = RectEx::encapsulate(baseWorldRect, base->transform()->transformPoint(Vector3(corner)).xy());

    const auto basePanel = base->transform()->parent().as<RectTransform>();
    // Both panels now cover the same rectangle, and the cut divides it between their two shapes.
    target->setPlacement(basePanel->anchoredPosition(), basePanel->sizeDelta());
    // The base panel changes too, so it has to be saved or reset together with the target.
    addSelectOf(basePanel);
}

bool QmStripComicsPanel::trapezoidalMatch(Vector2 pointer) {
    const Ref<Trapezoidal> under = findBaseTrapezoidal(pointer);
    // Once a match runs, the panel under the pointer only tells whether to go on; the base stays
    // the one the match began with.
    if (!baseTrapezoidal && !under) return false;
    if (!baseTrapezoidal) beginTrapezoidalMatch(under, target->find<Trapezoidal>("on"));

    if (under) {
        const Vector2 reference = comics()->scCamera()->screenToWorldPoint(Vector3(pointer)).xy();
        Trapezoidal::TrapezoidalMatch(*baseTrapezoidalPoints, baseWorldRect, reference, baseTrapezoidal,
                                      topTrapezoidal);
    } else {
        // The pointer has left the panels, so the cut is undone: the base gets its former points
        // back and the dragged panel becomes a full rectangle.
        baseTrapezoidal->Build(baseTrapezoidalPoints);
        topTrapezoidal->BuildRectangle();
    }
    for (auto& shape : {baseTrapezoidal, topTrapezoidal}) FrameData::updateTrapezoidal(shape);
    // Cleared only after the loop above has updated both shapes. The next move then drags the
    // panel freely or begins a new match.
    if (!under) baseTrapezoidal = nullptr;
    return true;
}

void QmStripComicsPanel::endTrapezoidalMatch() {
    if (!baseTrapezoidal) return;
    // Both halves remember the points of the whole, from which beginTrapezoidalMatch starts when
    // the two are cut again.
    baseTrapezoidal->lastPoints = topTrapezoidal->lastPoints = baseTrapezoidalPoints;
    baseTrapezoidal = nullptr;
}

void QmStripComicsPanel::describeTransform(Class<QmStripComicsPanel>& c) {
    using Panel = QmStripComicsPanel;
    c.field("imageSizeScale", &Panel::imageSizeScale);
    c.field("transformSizeScaleTimeByPivot", &Panel::transformSizeScaleTimeByPivot);
    c.handler("on_transform", &Panel::on_transform);
    c.handler("on_frameTransform", &Panel::on_frameTransform);
    // A refresh runs the same handler, so a toggle that is already on chooses the target without
    // being pressed.
    c.handler("on_frameTransform_updateUI", &Panel::on_frameTransform);
    c.handler("on_imageTransform", &Panel::on_imageTransform);
    c.handler("on_imageTransform_updateUI", &Panel::on_imageTransform);
    c.handler("on_A_framesMatch_updateUI", &Panel::remember<&Panel::_framesMatch>);
    c.handler("on_A_alignAuto_updateUI", &Panel::remember<&Panel::_alignAuto>);
    c.handler("on_B_scaleX_updateUI", &Panel::remember<&Panel::_scaleX>);
    c.handler("on_B_scaleY_updateUI", &Panel::remember<&Panel::_scaleY>);
    // The gestures read these toggles when they need them, so a change calls for no action of its
    // own.
    for (const char* option : {"on_A_framesMatch", "on_A_alignAuto", "on_B_scaleX", "on_B_scaleY"})
        c.handler(option, &Panel::ignore);
    c.handler("on_B_fillUp", &Panel::on_B_fillUp);
    c.handler("on_yesTransform", &Panel::on_yesTransform);
    c.handler("on_closeTransform", &Panel::on_closeTransform);
    c.handler("onOneTouchClick", &Panel::onOneTouchClick);
    c.handler("onOneTouchBegin", &Panel::onOneTouchBegin);
    c.handler("onOneTouchMove", &Panel::onOneTouchMove);
    c.handler("onOneTouchEnd", &Panel::ignore);
    c.handler("onTwoTouchBegin", &Panel::onTwoTouchBegin);
    c.handler("onTwoTouchMove", &Panel::onTwoTouchMove);
    c.handler("onTwoTouchEnd", &Panel::onTwoTouchEnd);
}

}  // namespace mavu
