/*
 * Shows one accessory of a group and hides the rest. The flag `visible` holds the wish, and
 * refresh carries it over to the node; the handler, the creation of the item and its archive all
 * go through refresh.
 */
#include "scene/actor/QmActorItem.h"

#include "engine/render/Sprite.h"
#include "foundation/NodusEx.h"
#include "scene/actor/QmActorArchive.h"
#include "scene/bridge/QmConfig.h"

namespace mavu {

void QmActorItem::onCreate() {
    refresh(false);
    getOrAdd<QmActorItemArchive>();
}

void QmActorItem::refresh(bool autoHideOrder) {
    if (type != Type::Hair) return;
    Ref<Transform> group = transform()->parent();
    // At the top of the hierarchy this can end in null; then no others are hidden, but the item
    // itself is still switched.
    if (group && twoParent) group = group->parent();
    if (group && autoHideOrder) {
        for (const auto& item : group->getAllInChildren<QmActorItem>(Inactive::Include)) {
            if (item == this) continue;
            // The flag is cleared along with the node, so that a later refresh or a saved record
            // doesn't bring the item back.
            item->visible = false;
            item->setActive(false);
        }
    }
    setActive(visible);
}

void QmActorItem::handler(bool v) {
    visible = v;
    if (v) refresh(true);
}

void QmActorItem::setOutline(bool outline) {
    const Ref<QmConfig> config = QmConfig::singleton();
    NodusEx::setLayer(this, outline ? config->outlineLayer() : config->defaultLayer());
}

void QmActorItem::describe(Class<QmActorItem>& c) {
    c.field("_itemName", &QmActorItem::_itemName);
    c.field("_itemType", &QmActorItem::_itemType);
    c.field("type", &QmActorItem::type);
    c.field("twoParent", &QmActorItem::twoParent);
    c.field("visible", &QmActorItem::visible);
    c.field("icon", &QmActorItem::icon);
    c.handler("handler", &QmActorItem::handler);
}

}  // namespace mavu
