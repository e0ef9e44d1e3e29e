/*
 * Turns the words a script uses for a place into objects and screen points. A plain pair of
 * numbers is converted and returned at once, with no check. Any other target is looked up,
 * scrolled into view and measured; a point outside the window fails the command, while an object
 * covering it only brings a note on stderr.
 */
#include "tools/drive/Target.h"

#include "engine/automation/Locate.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/events/EventSystem.h"
#include "tools/drive/Driver.h"

namespace mavu {
namespace {

/// Pressing what is covered is allowed, since a script may want to show that nothing happens; but it is often a slip.
void noteCover(const SceneObject& object, Vector2 point) {
    const auto events = EventSystem::current();
    if (!events || !RectTransform::of(object)) return;
    const auto hits = events->raycastAll(point);
    if (hits.empty()) return;
    const auto top = hits.front().object->transform();
    // A hit below the object, as a label in a button, or above it in the tree is no cover; only an
    // unrelated one is noted.
    if (!top->isBelow(object.transform()) && !object.transform()->isBelow(top))
        fmt::print(stderr, "note: {} is hit in place of {}\n", top->path(), object.path());
}

}  // namespace

// The middle of the pixel, as a window reports it.
Vector2 fromTopLeft(float x, float y) { return {x + 0.5f, Screen::size().y - y - 0.5f}; }

std::string describeRect(const Rect& rect) {
    // The top edge is yMax, as the engine counts upwards: in a window 600 high, y 100 and height
    // 50 give 600 - 150 = 450.
    return concat(roundToInt(rect.x), ",", roundToInt(Screen::size().y - rect.yMax()), " ", roundToInt(rect.width), "x",
                  roundToInt(rect.height));
}

Ref<SceneObject> objectOf(std::string_view target) {
    return target.starts_with('~') ? Locate::one(target.substr(1), Inactive::Include) : Locate::one(target);
}

Vector2 pointOf(Driver& driver, std::string_view target) {
    if (const auto xy = parseNumbers(target); xy.size() == 2) return fromTopLeft(xy[0], xy[1]);

    Vector2 fraction(0.5f, 0.5f);
    // The last "@" counts, and only with two numbers after it; otherwise it stays part of the
    // name.
    if (const size_t at = target.rfind('@'); at != target.npos) {
        if (const auto xy = parseNumbers(target.substr(at + 1)); xy.size() == 2) {
            // Turned over to count from the bottom: "@0.8,0.25" becomes (0.8, 0.75).
            fraction = {xy[0], 1 - xy[1]};
            target = target.substr(0, at);
        }
    }
    const auto object = objectOf(target);
    // These frames must pass before the rectangle is read, or it would be measured where the
    // object stood before scrolling.
    if (Locate::scrollIntoView(*object)) driver.step(2);
    const auto rect = Locate::onScreen(*object);
    if (!rect) failCommand(concat("no camera sees ", target));
    const Vector2 point = rect->min() + rect->size() * fraction;
    if (!Screen::rect().contains(point)) failCommand(concat(target, " is off the screen, at ", describeRect(*rect)));
    noteCover(*object, point);
    return point;
}

}  // namespace mavu
