/*
 * Turns a name from a script into scene objects and works out where they appear. Name queries walk
 * the trees under the scene roots and test the objects there with isNamed; one builds on all and
 * throws unless a single object is meant. Nothing is cached, so each call sees the scene as it is
 * at that moment.
 */
#include "engine/automation/Locate.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/text/Text.h"

namespace mavu::Locate {
namespace {

// The cheap test on the last name comes first, so a path is built only for likely objects. The
// slash put before both sides keeps names whole: "Undo" does not match an object "do", because
// "/Menu/do" does not end in "/Undo".
bool isNamed(const SceneObject& object, std::string_view name) {
    if (constexpr std::string_view prefix = "text:"; name.starts_with(prefix)) {
        const auto text = object.get<Text>();
        return text && text->enabled() && text->text() == name.substr(prefix.size());
    }
    if (!name.ends_with(object.name())) return false;
    const std::string path = "/" + object.path();
    return name.starts_with('/') ? path == name : path.ends_with(concat("/", name));
}

}  // namespace

std::vector<Ref<SceneObject>> all(std::string_view name, Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& root : SceneObject::roots()) {
        if (inactive == Inactive::Skip && !root->active()) continue;
        for (const auto& transform : root->getAllInChildren<Transform>(inactive))
            if (isNamed(*transform->object(), name)) found.push_back(transform->object());
    }
    return found;
}

Ref<SceneObject> one(std::string_view name, Inactive inactive) {
    std::optional<int> index;
    if (const size_t bracket = name.rfind('['); bracket != name.npos && name.ends_with(']')) {
        // For "row[2]" the bracket is at 3 and one character, "2", is parsed. Brackets without a
        // number stay part of the name.
        index = parseInt(name.substr(bracket + 1, name.size() - bracket - 2));
        if (index) name = name.substr(0, bracket);
    }
    const auto found = all(name, inactive);
    // A negative index turns into a huge size_t and so counts as out of range.
    if (index ? size_t(*index) < found.size() : found.size() == 1) return found[index.value_or(0)];

    const bool onlyInactive = found.empty() && !all(name, Inactive::Include).empty();
    std::string problem = concat(found.size(), " objects match ", name, onlyInactive ? " (it is inactive)" : "");
    for (size_t i = 0; i < std::min<size_t>(found.size(), 8); ++i) problem += "\n  " + found[i]->path();
    throw std::runtime_error(problem);
}

std::optional<Rect> onScreen(const SceneObject& object) {
    if (const auto rect = RectTransform::of(object); rect && Canvas::of(object)) return rect->screenRect();
    const auto camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 point = camera->worldToScreenPoint(object.transform()->position());
    return point.z > 0 ? std::optional(Rect(point.xy(), {})) : std::nullopt;
}

bool scrollIntoView(const SceneObject& object) {
    const auto rect = RectTransform::of(object);
    if (!rect) return false;
    // The result tells whether the object moved, not whether a view was asked to scroll.
    const Vector3 before = rect->position();
    for (const auto& view : object.getAllInParent<ScrollView>()) {
        const bool scrollsIt =
            view->enabled() && view->content && view->content != rect && rect->isBelow(view->content);
        if (scrollsIt) view->scrollIntoView(*rect);
    }
    return rect->position() != before;
}

}  // namespace mavu::Locate
