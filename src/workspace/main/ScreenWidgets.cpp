/*
 * Small components of the main screen that work independently of each other: a camera's blur
 * texture, a drag button that shows only when its list has cells, and a marker that follows a
 * point of the current actor. Each takes what it needs from its own object, its parents or the
 * scene.
 */
#include "workspace/main/ScreenWidgets.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/effects/Blur.h"
#include "engine/widgets/controls/VirtualList.h"
#include "scene/actor/QmActor.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/drag/DragPositionButton.h"
#include "workspace/browsers/QmAnimationPanel2.h"
#include "workspace/browsers/QmHandPanel2.h"

namespace mavu {

void QmBlurUI::init() {
    if (!get<Blur>()->enabled()) return;
    const Vector2 size = Screen::size() * upscale;
    // An existing texture is used again, at the size it was first made with, even if the screen
    // has changed since.
    if (!*blurTexture) *blurTexture = make<RenderTexture>(int(size.x), int(size.y), 1);
    get<Camera>()->setTargetTexture(*blurTexture);
    mat->setTexture("_blurTex", *blurTexture);
}

void QmBlurUI::onDestroy() {
    // The holder is emptied before the texture goes, so a second call finds null and a later init
    // makes a new one.
    if (auto texture = std::exchange(*blurTexture, nullptr)) texture->destroy();
}

void QmBlurUI::describe(Class<QmBlurUI>& c) {
    c.field("mat", &QmBlurUI::mat);
    c.field("upscale", &QmBlurUI::upscale);
}

// Looks for an animation panel first, then a hand panel; under neither, the button stays as it is.
void QmDragB::onEnable() {
    Ref<IListSource> panel = getInParent<QmAnimationPanel2>();
    if (!panel) panel = getInParent<QmHandPanel2>();
    if (!panel) return;
    // The list itself may still be inactive at this moment, so inactive children are searched too.
    auto list = panel.as<Component>()->getInChildren<VirtualList>(Inactive::Include);
    setActive(panel->GetNumberOfCells(*list) > 0);
}

void QmDragB::onPointerClick(PointerEvent&) {
    getInParent<UIPanel>()->getInChildren<DragPositionButton>()->onPointerClick();
}

void ImageTimeline::onEnable() {
    if (!target) return;
    transform()->setPosition(target->position());
    tips()->setPosition(target->position());
}

void ImageTimeline::onFrame() {
    auto actor = aimSelectPoint ? QmSceneRoot::singleton()->curActor() : nullptr;
    auto selector = actor ? actor->find("selector") : nullptr;
    // Without an actor, its selector or a main camera, the marker stays where it last was.
    if (!selector || !Camera::main()) return;
    // Viewport coordinates run from 0 to 1 across the screen, so (0.5, 0.25) on a 1600 x 900 UI
    // becomes (800, 225).
    const Vector2 place =
        Camera::main()->worldToViewportPoint(selector->position()).xy() * UIManager::singletonT()->size();
    rectTransform().setAnchoredPosition(place);
    tips()->setAnchoredPosition(place);
}

void ImageTimeline::describe(Class<ImageTimeline>& c) {
    c.base<UiComponent>();
    c.field("aimSelectPoint", &ImageTimeline::aimSelectPoint);
    c.field("target", &ImageTimeline::target);
}

}  // namespace mavu
