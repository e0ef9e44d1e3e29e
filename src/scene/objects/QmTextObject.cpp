/*
 * Shows an icon and words on a model that is turned with the camera, and mirrors the bubble's
 * background to move its tail. Clicks arrive through a __C2P on the tap area, select the bubble
 * and advance bgState. Loading takes the same route as a new bubble, init for the contents and
 * then initBgState for the tail.
 */
#include "scene/objects/QmTextObject.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "scene/Services.h"

namespace mavu {
namespace {

constexpr Vector3 mirrorings[]{{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};

}  // namespace

void QmTextInfo::describe(Class<QmTextInfo>& c) {
    c.field("icon", &QmTextInfo::icon);
    c.field("text", &QmTextInfo::text);
}

void QmTextObject::onCreate() {
    QmObject::onCreate();
    model = find("model");
    // The forwarder calls parent without a test, so it is set as soon as the component exists.
    model->find("bgStateButtom")->add<__C2P>()->parent = this;
}

void QmTextObject::addArchive() { add<QmTextObjectArchive>(); }

void QmTextObject::onFixedStep() {
    // Copies the camera's direction instead of aiming at its position, so a bubble at the edge of
    // the picture stays parallel to the view.
    if (const Ref<Camera> camera = Camera::main()) model->setForward(camera->transform()->forward());
}

Ref<Sprite> QmTextObject::ol_icon() const { return workspace().textIcon(icon); }

void QmTextObject::showIcon(Image& image, const std::string& iconName) {
    image.setSprite(workspace().textIcon(iconName));
    image.setEnabled(bool(image.sprite()));
}

void QmTextObject::init(const std::string& iconName, const std::string& words) {
    icon = iconName;
    text = words;
    model->find<Text>("ui/text")->setText(text);
    showIcon(*model->find<Image>("ui/icon"), icon);
}

void QmTextObject::initBgState() {
    // The cast turns a negative state into a huge one, so a single comparison rejects both ends.
    // The scale then stays as it was.
    if (size_t(bgState) < std::size(mirrorings)) model->find("ui/bg")->setLocalScale(mirrorings[bgState]);
}

void QmTextObject::onPointerClick(PointerEvent&) {
    workspace().selectObject(getInParent<IOutlineObject>());
    // Runs 0, 1, 2, 3 and back to 0; a state out of range also restarts at 0.
    bgState = size_t(bgState) < std::size(mirrorings) - 1 ? bgState + 1 : 0;
    initBgState();
}

void QmTextObject::describe(Class<QmTextObject>& c) {
    c.base<QmObject>();
    c.field("icon", &QmTextObject::icon);
    c.field("text", &QmTextObject::text);
    c.field("bgState", &QmTextObject::bgState);
}

std::string QmTextObjectArchive::saveJson() {
    const auto bubble = get<QmTextObject>();
    J j;
    j.bindindex = bubble->bindindex;
    j.icon = bubble->icon;
    j.text = bubble->text;
    j.bgState = bubble->bgState;
    return _saveJson(j);
}

void QmTextObjectArchive::loadJson(const std::string& json) {
    const J j = _readJson<J>(json);
    const auto bubble = get<QmTextObject>();
    bubble->bindindex = j.bindindex;
    bubble->init(j.icon, j.text);
    // init leaves the tail alone, so the state is set and applied separately.
    bubble->bgState = j.bgState;
    bubble->initBgState();
}

void QmTextObjectArchive::J::describe(Class<J>& c) {
    c.base<QmObjectArchive::J>();
    c.field("icon", &J::icon);
    c.field("text", &J::text);
    c.field("bgState", &J::bgState);
}

}  // namespace mavu
