/*
 * Makes a sky take over the scene as soon as it is created, or switches the sky off if one of the
 * same name is already showing. QmSceneRoot keeps the reference to the shown sky and calls active
 * on it.
 */
#include "scene/sky/QmSkyObject.h"

#include "engine/core/Strings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "foundation/NodusEx.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/sky/QmSky.h"

namespace mavu {

void QmSkyObject::onCreate() {
    // Without this, "Dusk(Clone)" would never match a shown "Dusk" in the comparison below.
    setName(replaceAll(name(), "(Clone)", ""));
    add<QmSkyObjectArchive>();
    QmBaseObject::onCreate();

    const auto root = QmSceneRoot::singleton();
    if (root->skyObject() && root->skyObject()->name() == name())
        startRoutine(removeE());
    else
        root->setSkyObject(this);
}

Routine QmSkyObject::removeE() {
    co_await nextFrame();  // whoever is making this one still needs it
    QmSceneRoot::singleton()->setSkyObject(nullptr);
    NodusEx::destroyGO(this);
}

void QmSkyObject::onAssetInfo(const QmObjectData::AssetInfo& assetInfo) {
    get<QmSkyObjectArchive>()->assetInfo = assetInfo;
}

void QmSkyObject::active() {
    RenderSettings::current().skybox = skyMaterial;
    // The material is seen only while the camera clears to the skybox, so a transparent background
    // is ended here.
    QmSky::singleton()->setMavuSky(true);
}

void QmSkyObject::onDestroy() {
    QmBaseObject::onDestroy();
    // Only the sky still on show brings back the default; one that has been replaced must not
    // remove its successor. The root itself may be gone already.
    if (auto root = QmSceneRoot::singleton(); root && root->skyObject().entity() == this) root->showSkyObject(nullptr);
}

void QmSkyObject::describe(Class<QmSkyObject>& c) {
    c.base<QmBaseObject>();
    c.field("objName", &QmSkyObject::objName);
    c.field("tagName", &QmSkyObject::tagName);
    c.field("_ol_icon", &QmSkyObject::_ol_icon);
    c.field("skyMaterial", &QmSkyObject::skyMaterial);
    c.handler("onAssetInfo", &QmSkyObject::onAssetInfo);
}

std::string QmSkyObjectArchive::saveJson() { return toJson(J{get<QmSkyObject>()->skyMaterial->name()}); }

}  // namespace mavu
