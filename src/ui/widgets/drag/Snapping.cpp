/*
 * Holds the arithmetic for widgets that snap between positions, and builds rows of pages to match.
 * Items are laid out to the right by one reference width each, while the row's positions go left
 * by the same step, so position i brings item i into view.
 */
#include "ui/widgets/drag/Snapping.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/events/PointerEvent.h"
#include "foundation/NodusEx.h"
#include "ui/panels/UIManager.h"

namespace mavu {

float Snapping::rubberBand(std::span<const float> positions, float p) {
    if (positions.empty()) return p;
    // The ends may come in either order, but the list must run in one direction, as nothing
    // between them is looked at. With 0 and -1080, a p of 100 comes back as 25.
    const auto [low, high] = std::minmax(positions.front(), positions.back());
    return p + scale * (clamp(p, low, high) - p);
}

int Snapping::nearest(std::span<const float> positions, float p) {
    return int(std::ranges::min_element(positions, {}, [p](float at) { return std::abs(at - p); }) - positions.begin());
}

Vector3 Snapping::touchPoint(const RectTransform& widget, const PointerEvent& event) {
    const std::optional<Vector3> point = widget.screenToWorld(event.position, event.pressEventCamera());
    failedIf(!point, "the pointer misses the plane of ", &widget);
    return point.value_or(Vector3::zero);
}

Vector2 Snapping::referenceResolution() {
    Ref<CanvasScaler> scaler = UIManager::canvasScaler();
    return FAILED_IF(scaler == null) ? Vector2::zero : scaler->referenceResolution();
}

std::vector<float> PagedList::createPositions(int count) {
    std::vector<float> positions;
    // For a count of 3 and a width of 1080: 0, -1080, -2160. A count of 0 or less gives an empty
    // list.
    for (int i = 0; i < count; ++i) positions.push_back(float(-i) * Snapping::referenceResolution().x);
    return positions;
}

Ref<RectTransform> PagedList::add(const Ref<Transform>& root, const Ref<Transform>& pageIndex, int index,
                                  const Ref<RectTransform>& itemPrefab, const Ref<Transform>& dotPrefab) {
    if (FAILED_IF(itemPrefab == null)) return nullptr;
    auto item = NodusEx::instantiateEx<RectTransform>(itemPrefab, root, false);
    item->setAnchoredPosition({Snapping::referenceResolution().x * float(index), item->anchoredPosition().y});
    // A missing row of dots costs just the dot; the item is still returned.
    if (dotPrefab && !FAILED_IF(pageIndex == null)) NodusEx::instantiateEx(dotPrefab, pageIndex, false);
    return item;
}

}  // namespace mavu
