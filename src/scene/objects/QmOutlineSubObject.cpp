/*
 * Gives part of an item its outliner row, with a tag, visibility, a lock and a centre. Visibility
 * is the object's own active state, while the lock is a separate flag that switches the
 * manipulation handles below it.
 */
#include "scene/objects/QmOutlineSubObject.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmBaseObject.h"

namespace mavu {

std::string QmOutlineSubObject::ol_tag() const {
    if (!sub_ol_tag.empty()) return sub_ol_tag;
    auto item = getInParent<QmBaseObject>();
    // Only a part with neither a tag of its own nor an item above it gets the fixed text.
    return item ? item->ol_tag() : "unknow tag";
}

void QmOutlineSubObject::setOl_visible(bool value) {
    setActive(value);
    showHandles();
}

void QmOutlineSubObject::setOl_lock(bool value) {
    _ol_lock = value;
    showHandles();
}

void QmOutlineSubObject::showHandles() {
    // Inactive handles are included because locking switches them off, and unlocking must find
    // them again.
    for (auto& handle : getAllInChildren<QmBaseHelper>(Inactive::Include)) handle->setActive(!_ol_lock);
}

Vector3 QmOutlineSubObject::center() const {
    auto renderer = get<Renderer>();
    // The middle of the drawn bounds can lie far from the pivot, which serves only when this
    // object has no renderer itself.
    return renderer ? renderer->bounds().center : transform()->position();
}

void QmOutlineSubObject::describe(Class<QmOutlineSubObject>& c) {
    c.field("_ol_name", &QmOutlineSubObject::_ol_name);
    c.field("_ol_icon", &QmOutlineSubObject::_ol_icon);
    c.field("toggle", &QmOutlineSubObject::toggle);
    c.field("sub_ol_tag", &QmOutlineSubObject::sub_ol_tag);
    c.field("face", &QmOutlineSubObject::face);
    c.field("_ol_lock", &QmOutlineSubObject::_ol_lock);
}

}  // namespace mavu
