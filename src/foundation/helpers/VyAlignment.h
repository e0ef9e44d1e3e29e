#pragma once

#include "engine/core/Transform.h"

namespace mavu {

/// Lays transforms out by their local positions.
struct VyAlignment {
    using List = std::vector<Ref<Transform>>;

    /// `Name` keeps the caller's order. The others run upwards along a positive `offset.x`, and else downwards.
    enum class SortType { Name, Pos, NameToInt };

    /// These sort `list` and put it in a row, `offset` apart, that starts at the origin, ends there or is centred on
    /// it. A name that `NameToInt` cannot read raises an error before anything moves.
    static void alignment(List& list, SortType sortType, Vector3 offset);
    static void alignmentOnNegaDir(List& list, SortType sortType, Vector3 offset);
    static void updateItemsOnCenter(List& list, SortType sortType, Vector3 offset);

    /// A ring about the world point `center`, `angle` degrees apart (0 spreads them evenly). `nega` turns them round.
    static void rotateAround(const List& list, float angle, Vector3 center, Vector3 radius, bool nega);
};

}  // namespace mavu
