#pragma once

#include "engine/core/Component.h"

namespace mavu::detail {

/// The node at `hierarchy` below `c`; a missing one is logged.
inline Ref<SceneNode> partAt(const Ref<SceneNode>& c, std::string_view hierarchy) {
    const Ref<Transform> part = c ? c->find(hierarchy) : nullptr;
    failedIf(!part, "can not find hierarchy=", hierarchy);
    return part;
}

/// Calls `use` with the first `First` on or below the node, or else with the first `Second`. False without either.
template <class First, class Second, class Use>
bool withEither(const Ref<SceneNode>& node, Use use) {
    if (!node) return false;
    if (const Ref<First> first = node->getInChildren<First>(Inactive::Include)) return use(*first), true;
    if (const Ref<Second> second = node->getInChildren<Second>(Inactive::Include)) return use(*second), true;
    return false;
}

}  // namespace mavu::detail
