/*
 * Loads a picture from the device onto a plane that belongs to the camera, and turns touch
 * gestures into changes of that plane's transform. The panel keeps no copy of the picture or its
 * placement: each method reads them afresh from the camera, and only the plane's first position
 * and angles are remembered, for the reset. Gestures arrive through the view's touch input, which
 * is enabled only while the panel shows. Loading runs as a routine, since the user takes a while
 * to choose.
 */
#include "workspace/panels/QmBackgroundImagePanel.h"

#include "engine/render/Material.h"
#include "engine/widgets/controls/Button.h"
#include "foundation/textures/TextureEx.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/camera/QmCamera.h"
#include "ui/events/UIMultiTouchInput.h"
#include "ui/stock/Message.h"

namespace mavu {
namespace {

constexpr float smallestShare = 0.25f;

Ref<Transform> plane() { return QmCamera::singleton()->bgImageT(); }
Ref<Texture> picture() { return QmCamera::singleton()->bgImageMat()->mainTexture(); }

}  // namespace

void QmBackgroundImagePanel::onViewLoadComplete() {
    // Read before this panel's input is switched on, because on_reset returns the plane to these
    // values.
    localPosition = plane()->localPosition();
    localEulerAngles = plane()->localEulerAngles();
    multiTouchInput = find<UIMultiTouchInput>("view");
    if (FAILED_IF(multiTouchInput == null, this)) return;
    multiTouchInput->setEnabled(false);
    multiTouchInput->handler = this;
}

void QmBackgroundImagePanel::onPanelVisible(bool v) {
    if (multiTouchInput) multiTouchInput->setEnabled(v);
    if (v) showButtons();
}

void QmBackgroundImagePanel::showButtons() const {
    // An active plane without a texture does not count, nor does a texture on a hidden plane.
    const bool placed = plane()->activeSelf() && picture();
    for (const char* name : {"view/buttons/_reset", "view/buttons/_clear"})
        if (const auto button = find<Button>(name)) button->setInteractable(placed);
}

// Pixels times texureScale: at 0.05 a picture of 1000 by 500 pixels gives a scale of 50 by 25,
// with a depth of 1.
Vector3 QmBackgroundImagePanel::naturalScale() const {
    if (!picture()) return Vector3::one;
    const Vector2 size = picture()->size() * texureScale;
    return {size.x, size.y, 1};
}

Routine QmBackgroundImagePanel::on_load() {
    const auto host = QmZk2m::singleton();
    host->selectImages(false);
    // An empty optional means that the choice is still open; a list that is present but empty
    // means that nothing was chosen.
    co_await until([host] { return host->selectedImageUrls().has_value(); });
    if (host->selectedImageUrls()->empty())
        co_return Log::warning("QmZk2m.singleton.selectedImageUrls.Length == 0  this=", this);

    const std::string path = host->selectedImageUrls()->front();
    Log::info("load image path=", path);
    const Ref<Texture2D> texture = TextureEx::newTempTexture2D(1, 1);
    texture->setName(path);
    bool loaded = false;
    // An exception leaves loaded false, so it ends in the same branch as a plain failure: the new
    // texture is destroyed and the old picture stays.
    guarded([&] { loaded = TextureEx::load(texture, path); });
    if (!loaded) {
        mavu::destroy(texture);
        co_return UIManager::message()->show("无法读取这张图片");
    }
    texture->setWrapMode(WrapMode::Clamp);
    // The former picture goes only once the new one has loaded, and before setMainTexture, after
    // which picture() would return the new texture.
    mavu::destroy(picture());
    QmCamera::singleton()->bgImageMat()->setMainTexture(texture);
    plane()->setActive(true);
    plane()->setLocalScale(naturalScale());
    showButtons();
}

void QmBackgroundImagePanel::on_clear() {
    QmCamera::singleton()->onActorQuit();
    showButtons();
}

void QmBackgroundImagePanel::on_reset() {
    plane()->setLocalPosition(localPosition);
    plane()->setLocalEulerAngles(localEulerAngles);
    plane()->setLocalScale(naturalScale());
}

void QmBackgroundImagePanel::shift(Vector2 pixels) const {
    // With moveScale 0.1, a drag of 30 pixels moves the plane by 3 units; its depth does not
    // change.
    plane()->setLocalPosition(plane()->localPosition() + Vector3(pixels.x, pixels.y, 0) * moveScale);
}

void QmBackgroundImagePanel::onOneTouchMove() { shift(multiTouchInput->pointerADelta()); }

void QmBackgroundImagePanel::onTwoTouchMove() {
    if (!picture()) return;
    const Vector3 natural = naturalScale(), now = plane()->localScale();
    // A multiple of the natural scale, so that a pinch keeps the picture's proportions.
    const Vector3 growth = natural * (multiTouchInput->towPointersDistance1DDelta() * sizeScale * now.x);
    const Vector3 grown{now.x + growth.x, now.y + growth.y, now.z};
    const Vector3 smallest{natural.x * smallestShare, natural.y * smallestShare, 1};
    // The width alone decides, and then both sides take the limit: a picture of 50 by 25 stops at
    // 12.5 by 6.25.
    plane()->setLocalScale(grown.x < smallest.x ? smallest : grown);
    shift(multiTouchInput->towPointersDelta());
    plane()->rotateLocal(multiTouchInput->towPointersRotationDelta());
}

void QmBackgroundImagePanel::describe(Class<QmBackgroundImagePanel>& c) {
    using Panel = QmBackgroundImagePanel;
    c.base<TBasePanelSingleton>();
    c.field("texureScale", &Panel::texureScale);
    c.field("moveScale", &Panel::moveScale);
    c.field("sizeScale", &Panel::sizeScale);
    c.handler("onViewLoadComplete", &Panel::onViewLoadComplete);
    c.handler("onPanelVisible", &Panel::onPanelVisible);
    c.handler("on_load", &Panel::on_load);
    c.handler("on_clear", &Panel::on_clear);
    c.handler("on_reset", &Panel::on_reset);
    c.handler("onOneTouchMove", &Panel::onOneTouchMove);
    c.handler("onTwoTouchMove", &Panel::onTwoTouchMove);
    for (const char* message : {"onOneTouchBegin", "onOneTouchEnd", "onTwoTouchBegin", "onTwoTouchEnd"})
        c.handler(message, &Panel::ignoreGesture);
}

}  // namespace mavu
