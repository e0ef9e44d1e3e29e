// How scene data places a rectangle.

#include <map>

#include "engine/widgets/RectTransform.h"

namespace mavu {

namespace {

struct Anchors {
    Vector2 min, max;
};

const std::map<std::string, Anchors> namedAnchors{
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
    {"stretch", {{0, 0}, {1, 1}}},
};

/// Left, top, right, bottom.
std::array<float, 4> readSides(const Data& data) {
    std::array<float, 4> sides{};
    if (data.isMap()) {
        constexpr std::array<std::string_view, 4> names{"left", "top", "right", "bottom"};
        for (auto& [key, value] : data.entries()) {
            auto name = std::ranges::find(names, key);
            if (name == names.end()) value.fail("no such side: " + key);
            sides[size_t(name - names.begin())] = value.asFloat();
        }
        return sides;
    }
    if (data.isList() && data.size() != 2 && data.size() != 4) data.fail("a margin has one, two or four numbers");
    for (size_t i = 0; i < sides.size(); ++i) sides[i] = (data.isList() ? data[i % data.size()] : data).asFloat();
    return sides;
}

}  // namespace

RectTransform::Plan& RectTransform::plan() {
    if (!_plan) _plan = Plan{_anchoredPosition, _sizeDelta};
    return *_plan;
}

void RectTransform::followPlan() {
    for (int axis = 0; _plan && axis < 2; ++axis) {
        const float low = _plan->lowMargin[axis], high = _plan->highMargin[axis];
        const bool stretched = _anchorMin[axis] != _anchorMax[axis];
        _sizeDelta[axis] = stretched ? -(low + high) : _plan->size[axis];
        _anchoredPosition[axis] =
            _plan->position[axis] + lerpUnclamped(low, -high, stretched ? _pivot[axis] : _anchorMin[axis]);
    }
    update();
}

void RectTransform::planAnchor(const Data& name) {
    auto named = namedAnchors.find(name.asText());
    if (named == namedAnchors.end()) name.fail("no such anchor: " + name.asText());
    plan();
    _anchorMin = named->second.min;
    _anchorMax = named->second.max;
    if (!_pivotGiven) _pivot = (_anchorMin + _anchorMax) / 2;
}

void RectTransform::planMargin(const Data& margin) {
    auto [left, top, right, bottom] = readSides(margin);
    plan().lowMargin = {left, bottom};
    plan().highMargin = {right, top};
}

void RectTransform::describe(Class<RectTransform>& c) {
    using Self = RectTransform;
    auto planned = [](auto change) {
        return [change](Self& self, const auto& value) {
            std::invoke(change, self, value);
            self.followPlan();
        };
    };
    auto anchorName = [](Self& self) {
        for (auto& [name, anchors] : namedAnchors)
            if (anchors.min == self._anchorMin && anchors.max == self._anchorMax) return Data(name);
        return Data();
    };
    auto margins = [](Self& self) {
        return Data::list({self.offsetMin().x, -self.offsetMax().y, -self.offsetMax().x, self.offsetMin().y});
    };

    c.base<Transform>();
    c.field("anchorMin", &Self::anchorMin, planned(&Self::setAnchorMin));
    c.field("anchorMax", &Self::anchorMax, planned(&Self::setAnchorMax));
    c.field("pivot", &Self::pivot, planned(&Self::setPivot));
    c.field("sizeDelta", &Self::sizeDelta, &Self::setSizeDelta);
    c.field("anchoredPosition", &Self::anchoredPosition, &Self::setAnchoredPosition);
    c.property("anchoredPosition3D", &Self::anchoredPosition3D, &Self::setAnchoredPosition3D);
    c.property("offsetMin", &Self::offsetMin, &Self::setOffsetMin);
    c.property("offsetMax", &Self::offsetMax, &Self::setOffsetMax);
    c.property("rect", &Self::rect);
    c.property("screenRect", &Self::screenRect);

    c.property("anchor", anchorName, planned(&Self::planAnchor));
    c.property("margin", margins, planned(&Self::planMargin));
    c.property("pos", &Self::anchoredPosition, planned([](Self& self, Vector2 to) { self.plan().position = to; }));
    c.property("size", &Self::size, planned([](Self& self, Vector2 size) { self.plan().size = size; }));
    for (int axis : {0, 1})
        c.property(
            axis == 0 ? "width" : "height", [axis](Self& self) { return self._size[axis]; },
            planned([axis](Self& self, float size) { self.plan().size[axis] = size; }));
}

}  // namespace mavu
