#pragma once

#include <span>

#include "engine/widgets/RectTransform.h"

namespace mavu {

struct PointerEvent;

/// What the widgets that are dragged between resting places share.
namespace Snapping {

/// The share of an overshoot that the rubber band takes back.
inline constexpr float scale = 0.75f;

/// `p`, pulled towards the first or the last position where it lies beyond it.
float rubberBand(std::span<const float> positions, float p);
/// The first among equals. There must be a position.
int nearest(std::span<const float> positions, float p);
/// Where the pointer meets the plane of the widget, in world space. A miss is logged and gives the origin.
Vector3 touchPoint(const RectTransform& widget, const PointerEvent& event);
/// That of the UI root: the size of one page.
Vector2 referenceResolution();

}  // namespace Snapping

/// Builds rows of pages, each as wide as the screen's reference width.
struct PagedList {
    static std::vector<float> createPositions(int count);
    /// Clones the item into its place under `root`, and a dot, if one is given, under `pageIndex`.
    static Ref<RectTransform> add(const Ref<Transform>& root, const Ref<Transform>& pageIndex, int index,
                                  const Ref<RectTransform>& itemPrefab, const Ref<Transform>& dotPrefab);
};

}  // namespace mavu
