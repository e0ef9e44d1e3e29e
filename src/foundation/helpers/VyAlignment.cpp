/*
 * Arranges transforms in rows or rings. The three row layouts differ only in the `origin` they
 * give `layOutRow`, which sorts the list by `sortKey` and then places each item by its index.
 */
#include "foundation/helpers/VyAlignment.h"

#include "engine/core/Format.h"

namespace mavu {
namespace {

using SortType = VyAlignment::SortType;

double sortKey(const Transform& item, SortType sortType, bool isAscending) {
    // Equal keys leave the order to the stable sort, which keeps it.
    if (sortType == SortType::Name) return 0;
    // Negating y puts the highest item first.
    if (sortType == SortType::Pos) return isAscending ? item.localPosition().x : -item.localPosition().y;
    const std::optional<int> number = parseInt(item.name());
    if (!number) throw std::invalid_argument("the name is not a number  name=" + item.name());
    // Converted before the negation, since the lowest int has no positive counterpart.
    return isAscending ? *number : -double(*number);
}

/// `origin` is the fraction of the row's length at which the origin lies.
void layOutRow(VyAlignment::List& list, SortType sortType, Vector3 offset, float origin) {
    // All keys are taken before the first item moves, so a name that throws leaves the list and
    // the positions untouched.
    std::vector<std::pair<double, Ref<Transform>>> keyed;
    for (const Ref<Transform>& item : list) keyed.emplace_back(sortKey(*item, sortType, offset.x > 0), item);
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });

    // Three items 2 apart along x get a shift of -2 for `origin` 0.5 and stand at -2, 0 and 2; for
    // 1 they stand at -4, -2 and 0.
    const Vector3 shift = -offset * (float(list.size()) - 1) * origin;
    for (size_t i = 0; i < list.size(); ++i) {
        list[i] = keyed[i].second;
        list[i]->setLocalPosition(offset * float(i) + shift);
    }
}

}  // namespace

void VyAlignment::alignment(List& list, SortType sortType, Vector3 offset) { layOutRow(list, sortType, offset, 0); }

void VyAlignment::alignmentOnNegaDir(List& list, SortType sortType, Vector3 offset) {
    layOutRow(list, sortType, offset, 1);
}

void VyAlignment::updateItemsOnCenter(List& list, SortType sortType, Vector3 offset) {
    layOutRow(list, sortType, offset, 0.5f);
}

void VyAlignment::rotateAround(const List& list, float angle, Vector3 center, Vector3 radius, bool nega) {
    if (angle == 0 && !list.empty()) angle = 360.f / float(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Transform& item = *list[i];
        // Starting over from `radius` without rotation keeps a repeated call from adding to the
        // previous turn.
        item.setLocalPosition(radius);
        item.setLocalRotation(Quaternion::identity);
        item.rotateAround(center, Vector3::up, angle * float(i));
        if (nega) item.setForward(-item.forward());
    }
}

}  // namespace mavu
