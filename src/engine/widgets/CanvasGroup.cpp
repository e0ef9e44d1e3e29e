/*
 * Finds out whether a node is locked by walking from it up to the root, and registers the group's
 * fields.
 */
#include "engine/widgets/CanvasGroup.h"

namespace mavu {

bool CanvasGroup::allowsInteraction(const SceneNode& node) {
    for (Ref<Transform> at = node.transform(); at; at = at->parent()) {
        // Disabled groups have cleared `parts().group`, so they lock nothing. Nodes without a
        // `RectTransform` are passed over.
        auto* rect = dynamic_cast<const RectTransform*>(at.get());
        if (rect && rect->parts().group && !rect->parts().group->interactable()) return false;
    }
    return true;
}

void CanvasGroup::describe(Class<CanvasGroup>& c) {
    c.base<UiComponent>();
    c.field("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha);
    c.field("interactable", &CanvasGroup::_interactable);
    c.field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

}  // namespace mavu
