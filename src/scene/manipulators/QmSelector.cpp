/*
 * Shows a clickable marker on an item, facing the camera, and selects the item when clicked.
 * onCreate() builds the collider and icon in code, then camera updates keep the marker turned and
 * sized.
 */
#include "scene/manipulators/QmSelector.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/NodusEx.h"
#include "scene/Services.h"
#include "scene/bridge/QmConfig.h"
#include "scene/objects/IOutlineObject.h"
#include "tween/TimeEquation.h"

namespace mavu {

void QmSelector::onCreate() {
    add<SphereCollider>()->radius = 0.45f;
    auto icon = SceneObject::create("icon", transform())->add<SpriteRenderer>();
    icon->transform()->setLocalScale(Vector3::one * 4);
    icon->setSprite(QmConfig::singleton()->selectorIcon);
    icon->setSharedMaterial(QmConfig::singleton()->selectorIconMat);
    icon->setColor(Color::white.withAlpha(0.5f));
    NodusEx::setLayer(this, QmConfig::singleton()->helperLayer());
    // Sets rotation and size at once, without waiting for the camera to move.
    onUpdateByCamera();
}

void QmSelector::onUpdateByCamera() {
    if (auto camera = Camera::main()) transform()->setRotation(camera->transform()->rotation());
    transform()->setLocalScale(getSize());
}

// Divides out the parent's scale so the marker keeps its size in the world: a parent scaled by 2
// halves the local scale. Tiny guards against a parent scaled to zero.
Vector3 QmSelector::getSize() const {
    return Vector3::one * 0.25f / std::max(transform()->parent()->worldScale().length(), Tiny);
}

Routine QmSelector::showE() {
    for (float p : TimeEquation().outCubic().play(0.35f)) {
        transform()->setLocalScale(getSize() * p);
        co_await nextFrame();
    }
}

void QmSelector::onPointerClick(PointerEvent&) { workspace().selectObject(getInParent<IOutlineObject>()); }

}  // namespace mavu
